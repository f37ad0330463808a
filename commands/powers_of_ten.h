// Powers of ten from 10^-292 to 10^340 as 128-bit significands, built exactly at compile time:
// the range that scaling any positive double to 17 integer digits needs.
#pragma once

#include <array>
#include <cstdint>

#include "commands/big_integer.h"

namespace commands {

// 10^q lies in [high:low, high:low + 1) * 2^exponent, the top bit of `high` set: the significand
// is truncated, never rounded up.
struct PowerOfTen {
  std::uint64_t high;
  std::uint64_t low;
  int exponent;
};

inline constexpr int kMinPowerOfTen = -292;
inline constexpr int kMaxPowerOfTen = 340;

namespace detail {

constexpr PowerOfTen TopBits(const BigInteger& x, int scale) {
  const int from = x.BitLength() - 128;
  return {x.Bits64(from + 64), x.Bits64(from), from + scale};
}

constexpr std::array<PowerOfTen, kMaxPowerOfTen - kMinPowerOfTen + 1> MakePowersOfTen() {
  std::array<PowerOfTen, kMaxPowerOfTen - kMinPowerOfTen + 1> table{};
  BigInteger power(1);
  for (int q = 0; q <= kMaxPowerOfTen; ++q) {
    table[static_cast<std::size_t>(q - kMinPowerOfTen)] = TopBits(power, 0);
    power.MultiplyBy(10);
  }
  // floor(2^1280 / 10^j) keeps at least 128 bits down to 10^-292, and dividing the floor again
  // by 10 gives the floor of the exact quotient.
  constexpr int kScale = 1280;
  BigInteger reciprocal(1);
  reciprocal.ShiftLeft(kScale);
  for (int j = 1; j <= -kMinPowerOfTen; ++j) {
    reciprocal.DivideBy(10);
    table[static_cast<std::size_t>(-j - kMinPowerOfTen)] = TopBits(reciprocal, -kScale);
  }
  return table;
}

}  // namespace detail

inline constexpr auto kPowersOfTen = detail::MakePowersOfTen();

inline constexpr const PowerOfTen& PowerOfTenEntry(int q) {
  return kPowersOfTen[static_cast<std::size_t>(q - kMinPowerOfTen)];
}

}  // namespace commands
