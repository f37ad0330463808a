// Six-digit rounding of a single: scale by a power of ten to six integer digits, round the
// fraction half up, scale back. Each scaling step has a 64-bit significand (frame::Extended).
#include "commands/six_digit_rounding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "frame/values/extended.h"

namespace commands {
namespace {

using frame::Extended;

// The doubles nearest 10^0 .. 10^38; |k| never exceeds 38 for a single.
constexpr std::array<double, 39> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
    1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
    1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38};

constexpr Extended X(double x) { return Extended::FromDouble(x); }

constexpr Extended kOne = X(1);
constexpr Extended kTen = X(10);
constexpr Extended kTenTo4 = X(10000);
constexpr Extended kTenTo5 = X(100000);
constexpr Extended kTenTo6 = X(1000000);
constexpr Extended kTenToMinus5 = X(0.00001);  // the double nearest 1e-5

// Step 2 depends on the exponent field alone: k for each of the 256 signed exponent values, the
// product formed in extended precision on the first call, once and for all.
int DecimalExponent(std::int8_t e) {
  static const std::array<int, 256> table = [] {
    std::array<int, 256> k{};
    const Extended log10_of_2 = X(0.3010299956639812);
    for (int i = -128; i < 128; ++i) {
      k[static_cast<std::size_t>(i + 128)] =
          static_cast<int>((Extended::FromInt64(i) * log10_of_2).TruncateToInt64());
    }
    return k;
  }();
  return table[static_cast<std::size_t>(e + 128)];
}

}  // namespace

double RoundToSixDigits(float x) {
  // 1. The exponent field less 127, read as a signed byte: -127 for zero and subnormals, -128 for
  //    infinities and NaNs.
  const auto field = static_cast<std::uint8_t>((std::bit_cast<std::uint32_t>(x) >> 23) & 0xFF);
  const auto e = static_cast<std::int8_t>(static_cast<std::uint8_t>(field - 127));
  // 2. The decimal exponent estimate, trunc(e * log10(2)).
  int k = DecimalExponent(e);
  // 3.
  double d = kPowersOfTen[static_cast<std::size_t>(std::abs(k))];
  // 4. The magnitude clears a NaN's sign too.
  const Extended magnitude = Extended::FromFloat(x).Abs();
  Extended f = k > 0 ? magnitude / X(d) : magnitude * X(d);
  // 5. Six integer digits. d * 10 is exact in 64 bits, so rounding it once to double is the same
  //    whether the product is formed in double or extended precision.
  if (f >= kTen) {
    d *= 10;
    ++k;
    f = f * kTenTo4;
  } else if (!(f >= kOne)) {  // below 1, or a NaN
    d *= 10;
    --k;
    f = f * kTenTo6;
  } else {
    f = f * kTenTo5;
  }
  // 6. Integer part and fraction of f as a double; the fraction rounds half up.
  const double scaled = f.ToDouble();
  double n = scaled;
  double r = 0;
  if (std::isfinite(scaled)) {
    n = std::trunc(scaled);
    r = scaled - n;
  } else if (std::isnan(scaled)) {
    r = scaled;
  }
  n += r >= 0.5 ? 1.0 : 0.0;  // as arithmetic: the fraction is random, a branch on it is not
  // 7. A NaN counts as negative here, though its own sign is already gone.
  const double s = (x < 0 || std::isnan(x)) ? -d : d;
  // 8.
  const Extended result = k > 0 ? X(n) * (X(s) * kTenToMinus5) : X(n) / (X(s) * kTenTo5);
  return result.ToDouble();
}

}  // namespace commands
