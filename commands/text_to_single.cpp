// The three stages of the text path joined: scan, then round twice, to double and to single.
// Small mantissas and exponents take an exact floating-point operation instead of the table, and
// plain decimals a short way in front of all three.
#include "commands/text_to_single.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

#include "commands/decimal_scanner.h"
#include "commands/decimal_to_double.h"
#include "commands/plain_decimal.h"

namespace commands {
namespace {

// The fast paths need operations rounded once, in the type written, to nearest (the default,
// which nothing in the program changes).
static_assert(FLT_EVAL_METHOD == 0, "float and double operations must round to their own type");

// Every power here is exact in its type.
constexpr float kSinglePowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                   1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double kDoublePowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

float Magnitude(UInt128 mantissa, std::int64_t exponent) {
  // A mantissa is at most 10^24, so the exponents that the table leaves out settle the result
  // alone: from 10^39 on beyond the single range, up to 10^-46 below half its smallest
  // subnormal. That also covers the decimal exponents beyond +-5200 (infinity and zero).
  if (mantissa == 0 || exponent < kPow10MinExponent) return 0.0f;
  if (exponent > kPow10MaxExponent) return std::numeric_limits<float>::infinity();
  const int e = static_cast<int>(exponent);
  if (mantissa <= (1u << 24) && e >= -8 && e <= 10) {
    // One single operation on exact operands. Rounding straight to single can differ from
    // rounding by way of a double only when the double lands on a single midpoint that the
    // decimal misses by at most half a double unit; m / 10^k misses a midpoint n / 2^j by at
    // least 1 / (10^k 2^j), more than that half unit (2^-29 / 2^j) while 10^k < 2^29. The
    // products m 10^k are integers; from 2^53 on they miss by a multiple of 2^k, more than
    // the half unit (at most 16) there.
    const auto m = static_cast<float>(static_cast<std::uint32_t>(mantissa));
    return e < 0 ? m / kSinglePowers[-e] : m * kSinglePowers[e];
  }
  if (mantissa <= (std::uint64_t{1} << 53) && e >= -22 && e <= 22) {
    // One double operation on exact operands: the correctly rounded double.
    const auto m = static_cast<double>(static_cast<std::uint64_t>(mantissa));
    return static_cast<float>(e < 0 ? m / kDoublePowers[-e] : m * kDoublePowers[e]);
  }
  return static_cast<float>(std::bit_cast<double>(DecimalToDoubleBits(mantissa, e)));
}

}  // namespace

float TextToSingle(const char* text) noexcept {
  float single;
  if (text != nullptr && PlainDecimalToSingle(text, single)) return single;
  return detail::TextToSingleByFullPath(text);
}

float detail::TextToSingleByFullPath(const char* text) noexcept {
  const ScannedDecimal decimal = ScanDecimal(text);
  const float magnitude = Magnitude(decimal.mantissa, decimal.exponent);
  return decimal.negative ? -magnitude : magnitude;
}

}  // namespace commands
