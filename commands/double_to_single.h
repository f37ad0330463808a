// Stage three of the text path, second half: a double rounded to the nearest single in integer
// arithmetic, so that the text path never depends on the floating-point environment.
#pragma once

#include <cstdint>

namespace commands {

// Rounds a non-negative finite double, or +infinity, given by its bits, to the nearest single,
// ties to even: beyond the single range +infinity, below it a subnormal or +0.
constexpr std::uint32_t DoubleToSingleBits(std::uint64_t bits) {
  constexpr std::uint32_t kInfinity = 0x7F800000;
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0x7FF) return kInfinity;
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;  // value = significand * 2^exponent
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  // The single's value is rounded * 2^single_exponent with at most 24 bits in rounded, and
  // single_exponent no lower than that of the subnormals' last bit.
  const int single_exponent = exponent + 29 > -149 ? exponent + 29 : -149;
  if (single_exponent > 104) return kInfinity;
  const int drop = single_exponent - exponent;  // at least 29
  if (drop > 53) return 0;                      // below half the smallest subnormal
  std::uint64_t rounded = significand >> drop;
  const std::uint64_t rest = significand & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  // A carry out of the significand steps the exponent field, up to infinity at the top.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(single_exponent + 149) << 23) +
                                    rounded);
}

}  // namespace commands
