// Stage two of the text path: reads the decimal number at the start of a text, independent of the
// locale, within the conversion's limits of 24 significant digits and an exponent held at 5201.
#pragma once

#include <cstdint>

#include "commands/full_width_fold.h"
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

namespace scan_detail {

// The first 19 significant digits always fit 64 bits; the scanner reads them inline.
inline constexpr int kHeadDigits = 19;

// A mantissa with more significant digits than the head holds, read on by ReadLongMantissa.
struct LongMantissa {
  UInt128 mantissa;       // the 24 digits kept, rounded on the 25th
  std::int64_t exponent;  // the shift from the point so far, updated
  bool point;             // whether the point has been read, updated
};

// Takes the 20th significant digit and reads the digits (and the point, if it has not been
// read) after it, from p. Returns where the mantissa ends.
const unsigned char* ReadLongMantissa(const unsigned char* p, std::uint64_t head,
                                      unsigned twentieth, LongMantissa& long_mantissa);

}  // namespace scan_detail

// A null text is the empty text. No number gives mantissa 0 and negative false; a mantissa of
// zeros gives mantissa 0 with the written sign. Reads no byte past the terminating zero.
// Inlined always: a call would hand the result back through memory.
[[gnu::always_inline]] inline ScannedDecimal ScanDecimal(const char* text) noexcept {
  ScannedDecimal result{0, 0, false};
  if (text == nullptr) return result;
  const auto* p = reinterpret_cast<const unsigned char*>(text);

  bool negative = false;
  if (!fold::IsDigit(p)) {  // most texts start with their first digit
    while (fold::TakeSpace(p)) {
    }
    negative = fold::TakeSign(p) < 0;  // no white space may follow the sign
  }

  // Mantissa: digits with at most one point. Leading zeros are not significant; those after the
  // point only move it.
  std::uint64_t head = 0;
  int significant = 0;
  bool any_digit = false;
  bool point = false;
  std::int64_t exponent = 0;
  UInt128 mantissa = 0;
  for (;;) {
    const unsigned d = fold::TakeDigit(p);
    if (d >= 10) {
      if (!point && fold::TakeChar(p, '.')) {
        point = true;
        continue;
      }
      mantissa = head;
      break;
    }
    any_digit = true;
    if (significant == scan_detail::kHeadDigits) [[unlikely]] {
      scan_detail::LongMantissa rest{0, exponent, point};
      p = scan_detail::ReadLongMantissa(p, head, d, rest);
      mantissa = rest.mantissa;
      exponent = rest.exponent;
      break;
    }
    // A leading zero leaves head at 0 and is not counted; every digit after the point, leading
    // zero or not, moves it.
    head = head * 10 + d;
    significant += head != 0;
    exponent -= point;
  }
  if (!any_digit) return result;

  // Exponent. Without a digit after the letter (and sign) it is not part of the number; read as
  // 0 it changes nothing, and nothing after the number matters.
  if (fold::TakeExponentLetter(p)) {
    const bool exponent_negative = fold::TakeSign(p) < 0;
    std::int32_t written = 0;
    for (unsigned d; (d = fold::TakeDigit(p)) < 10;) {
      written = written * 10 + static_cast<std::int32_t>(d);
      if (written > kExponentLimit) {
        written = kExponentLimit + 1;  // held; what follows cannot change the value
        break;
      }
    }
    exponent += exponent_negative ? -written : written;
  }

  result.mantissa = mantissa;
  result.exponent = exponent;
  result.negative = negative;
  return result;
}

}  // namespace commands
