// The exact fallback of the decimal-to-double step: compares a decimal with a binary number in
// integers, for the values that the 128-bit product cannot place on one side of a halfway point.
#pragma once

#include <cstdint>

#include "commands/wide_uint.h"

namespace commands {

// The sign (-1, 0, 1) of mantissa * 10^decimal_exponent - significand * 2^binary_exponent.
// mantissa <= 10^24, |decimal_exponent| <= 80, significand < 2^64, |binary_exponent| <= 320.
int CompareDecimalWithBinary(UInt128 mantissa, int decimal_exponent, std::uint64_t significand,
                             int binary_exponent) noexcept;

}  // namespace commands
