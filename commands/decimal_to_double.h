// Stage three of the text path: a decimal mantissa * 10^exponent rounded to the nearest double,
// ties to even, where one exact floating-point operation cannot do it. Only the exponents whose
// result can be a finite, non-zero single are served; the text path settles the others alone.
#pragma once

#include <cstdint>

#include "commands/pow10_table.h"
#include "commands/wide_uint.h"

namespace commands {

// mantissa in [1, 10^24], exponent in [kPow10MinExponent, kPow10MaxExponent]. Every result is a
// normal double; the bits are returned with the sign bit clear.
std::uint64_t DecimalToDoubleBits(UInt128 mantissa, int exponent) noexcept;

// The same, deciding every rounding by the exact comparison that the function above keeps for
// the rare values too close to a halfway point. Slower; tests run it against the fast decision.
std::uint64_t DecimalToDoubleBitsByComparison(UInt128 mantissa, int exponent) noexcept;

}  // namespace commands
