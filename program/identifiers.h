// The numbers by which the program's code names its window, the boxes it reads and writes, and
// the one property it uses.
#pragma once

#include <cstdint>

namespace program {

inline constexpr std::uint32_t kStartWindow = 0x52010001;
inline constexpr std::uint32_t 编辑框1 = 0x16010008;  // height, metres
inline constexpr std::uint32_t 编辑框2 = 0x16010009;  // weight, kilograms
inline constexpr std::uint32_t 编辑框3 = 0x1601000A;  // the index
inline constexpr std::int32_t Content = 8;
inline constexpr std::int32_t kWholeValue = -1;

// Offsets of the handlers from the start of the program's code.
inline constexpr std::int32_t kCreatedOffset = 0;
inline constexpr std::int32_t kCalculateOffset = 15;

}  // namespace program
