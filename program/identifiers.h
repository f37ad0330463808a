// The numbers of the program's one window: its identifier, the identifiers of its own unit and of
// its twelve controls, the offsets at which the window description binds the program's routines,
// and the one property the calculate handler uses. The window's tables, the program's code and
// the tests all take them from here.
#pragma once

#include <cstdint>

namespace program {

inline constexpr std::uint32_t kMainWindow = 0x52010001;
// The window's own unit, the first unit of its description.
inline constexpr std::uint32_t kMainWindowUnit = 0x06010000;

inline constexpr std::uint32_t 标签1 = 0x16010003;
inline constexpr std::uint32_t 标签2 = 0x16010004;
inline constexpr std::uint32_t 标签3 = 0x16010005;
inline constexpr std::uint32_t 标签4 = 0x16010007;
inline constexpr std::uint32_t 编辑框1 = 0x16010008;  // height, metres
inline constexpr std::uint32_t 编辑框2 = 0x16010009;  // weight, kilograms
inline constexpr std::uint32_t 编辑框3 = 0x1601000A;  // the index
inline constexpr std::uint32_t 标签5 = 0x1601000B;
inline constexpr std::uint32_t 标签6 = 0x1601000C;
inline constexpr std::uint32_t 标签7 = 0x1601000D;
inline constexpr std::uint32_t 标签8 = 0x16010013;
inline constexpr std::uint32_t 按钮1 = 0x1601001B;

// Offsets of the handlers from the start of the program's code: the window's Created event and
// 按钮1's Clicked.
inline constexpr std::int32_t kCreatedOffset = 0;
inline constexpr std::int32_t kCalculateOffset = 15;

// An edit box's property 8, the text it holds, as a whole value.
inline constexpr std::int32_t Content = 8;
inline constexpr std::int32_t kWholeValue = -1;

}  // namespace program
