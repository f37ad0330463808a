// The three stages of the text path joined: scan, then round twice, to double and to single.
#include "commands/text_to_single.h"

#include <bit>
#include <cstdint>

#include "commands/decimal_scanner.h"
#include "commands/decimal_to_double.h"
#include "commands/double_to_single.h"

namespace commands {

float TextToSingle(const char* text) noexcept {
  const ScannedDecimal decimal = ScanDecimal(text);
  std::uint32_t bits = 0;
  // A mantissa is at most 10^24, so the exponents that the table leaves out settle the result
  // alone: from 10^39 on beyond the single range, up to 10^-46 below half its smallest
  // subnormal. That also covers the decimal exponents beyond +-5200 (infinity and zero).
  if (decimal.mantissa == 0 || decimal.exponent < kPow10MinExponent) {
    bits = 0;
  } else if (decimal.exponent > kPow10MaxExponent) {
    bits = 0x7F800000;
  } else {
    bits = DoubleToSingleBits(
        DecimalToDoubleBits(decimal.mantissa, static_cast<int>(decimal.exponent)));
  }
  if (decimal.negative) bits |= 0x80000000u;
  return std::bit_cast<float>(bits);
}

}  // namespace commands
