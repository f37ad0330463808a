// 17-digit rounding: scale the double by a 128-bit power of ten; when the error bound of that
// product cannot tell on which side of a half the value lies, decide with exact big integers.
#include "commands/decimal_digits.h"

#include <bit>

#include "commands/big_integer.h"
#include "commands/powers_of_ten.h"

namespace commands {
namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kTenTo16 = 10000000000000000u;
constexpr std::uint64_t kTenTo17 = 100000000000000000u;

// floor(e * log10(2)) for |e| < 1650.
constexpr int FloorLog10OfPowerOfTwo(int e) { return (e * 78913) >> 18; }

// value * 10^q, which lies in [10^16, 2 * 10^17): its integer part, and how its fraction compares
// with one half.
struct Scaled {
  std::uint64_t integer;
  enum { kBelowHalf, kHalfOrAbove, kUndecided } fraction;
};

// value = significand * 2^exponent, the significand's top bit set.
Scaled Scale(std::uint64_t significand, int exponent, int q) {
  const PowerOfTen& power = PowerOfTenEntry(q);
  // The top 128 bits of the 192-bit product; both the table and the dropped bits make it low,
  // by less than two units of the lowest bit in all.
  const U128 product = U128{significand} * power.high + ((U128{significand} * power.low) >> 64);
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  // The value lies between 2^53 and 2^58, so its point falls inside `high`: 5 to 11 integer
  // bits of `high` are fraction bits, and `low` is all fraction.
  const int shift = -(exponent + power.exponent + 64) - 64;
  const std::uint64_t integer = high >> shift;
  const std::uint64_t half_bit = std::uint64_t{1} << (shift - 1);
  const std::uint64_t below_half = half_bit - 1;
  if ((high & half_bit) != 0) return {integer, Scaled::kHalfOrAbove};
  // Below the half by less than the error bound: every fraction bit under the half set, and
  // `low` within 2 of its top.
  if ((high & below_half) == below_half && low >= ~std::uint64_t{0} - 1) {
    return {integer, Scaled::kUndecided};
  }
  return {integer, Scaled::kBelowHalf};
}

}  // namespace

namespace detail {

// 2 * m * 2^e * 10^q against 2n + 1, each factor on the side where it is an integer.
bool ReachesHalf(std::uint64_t m, int e, int q, std::uint64_t n) {
  BigInteger value(m);
  BigInteger bound(2 * n + 1);
  if (q >= 0) {
    value.MultiplyByPowerOfTen(q);
  } else {
    bound.MultiplyByPowerOfTen(-q);
  }
  if (e + 1 >= 0) {
    value.ShiftLeft(e + 1);
  } else {
    bound.ShiftLeft(-(e + 1));
  }
  return Compare(value, bound) >= 0;
}

}  // namespace detail

Decimal17 RoundTo17Digits(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  // value = m * 2^e exactly; the same with the significand moved to the top of 64 bits.
  const int shift = std::countl_zero(m);
  const std::uint64_t significand = m << shift;
  const int exponent = e - shift;

  // 10^d <= value < 2 * 10^(d + 1); one step up when the scaled value reaches 10^17.
  int d = FloorLog10OfPowerOfTwo(exponent + 63);
  Scaled scaled = Scale(significand, exponent, 16 - d);
  if (scaled.integer >= kTenTo17) {
    ++d;
    scaled = Scale(significand, exponent, 16 - d);
  }
  std::uint64_t digits = scaled.integer;
  if (scaled.fraction == Scaled::kUndecided) {
    digits += static_cast<std::uint64_t>(detail::ReachesHalf(m, e, 16 - d, digits));
  } else {
    digits += static_cast<std::uint64_t>(scaled.fraction == Scaled::kHalfOrAbove);
  }
  if (digits == kTenTo17) {
    digits = kTenTo16;
    ++d;
  }
  return {digits, d};
}

}  // namespace commands
