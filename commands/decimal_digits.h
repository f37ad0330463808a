// The exact decimal digits of a double, rounded to 17 significant digits with halves up: the
// first of the two roundings of the general-number layout.
#pragma once

#include <cstdint>

namespace commands {

// value ≈ digits * 10^(exponent - 16), with 10^16 <= digits < 10^17: `exponent` is the decimal
// exponent of the first digit after rounding (a carry into a new digit raises it).
struct Decimal17 {
  std::uint64_t digits;
  int exponent;
};

// For finite positive values. The result is the exact decimal expansion rounded, not an
// approximation: close cases are settled with exact integer arithmetic.
Decimal17 RoundTo17Digits(double value);

namespace detail {
// Whether m * 2^e * 10^q >= n + 1/2, decided exactly with big integers: what the fast path
// leaves undecided when its error bound straddles the half.
bool ReachesHalf(std::uint64_t m, int e, int q, std::uint64_t n);
}  // namespace detail

}  // namespace commands
