// Stage two of the text path: reads the decimal number at the start of a text, independent of the
// locale, within the conversion's limits of 24 significant digits and an exponent held at 5201.
#pragma once

#include <cstdint>

#include "commands/wide_uint.h"

namespace commands {

inline constexpr int kMaxSignificantDigits = 24;
// A written exponent beyond this is held at kExponentLimit + 1, its further digits unread.
inline constexpr std::int32_t kExponentLimit = 5200;

// The number read: mantissa * 10^exponent, with the written sign.
struct ScannedDecimal {
  UInt128 mantissa;       // at most 10^24 (24 nines rounded up on a 25th digit of 5 or more)
  std::int64_t exponent;  // the written exponent plus the shift from the position of the point
  bool negative;          // false when the text holds no number, whatever sign it wrote
};

// A null text is the empty text. No number gives mantissa 0 and negative false; a mantissa of
// zeros gives mantissa 0 with the written sign. Reads no byte past the terminating zero.
ScannedDecimal ScanDecimal(const char* text) noexcept;

}  // namespace commands
