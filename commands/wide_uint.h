// The 128-bit unsigned integer that holds a decimal mantissa of up to 24 digits and the halves of
// the 256-bit products of the decimal-to-double step.
#pragma once

#include <bit>
#include <cstdint>

namespace commands {

__extension__ typedef unsigned __int128 UInt128;

inline std::uint64_t High64(UInt128 x) { return static_cast<std::uint64_t>(x >> 64); }
inline std::uint64_t Low64(UInt128 x) { return static_cast<std::uint64_t>(x); }

inline int CountLeadingZeros(UInt128 x) {
  const std::uint64_t high = High64(x);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(Low64(x));
}

}  // namespace commands
