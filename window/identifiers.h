// The numbers by which the frame, the property services and the handlers name the main window,
// its units, the four unit types and the common properties.
#pragma once

#include <cstdint>

namespace window {

// Unit types: bits 31 and 30 clear, high 16 bits 1, low 16 bits the type number. The frame's
// typed values use the same codes for window and control arguments.
inline constexpr std::uint32_t kTypeWindow = 0x00010001;
inline constexpr std::uint32_t kTypeEditBox = 0x00010005;
inline constexpr std::uint32_t kTypeLabel = 0x0001000A;
inline constexpr std::uint32_t kTypeButton = 0x0001000B;

inline constexpr std::uint32_t kMainWindowId = 0x52010001;
// The identifier of the window's own unit, the first unit of its description.
inline constexpr std::uint32_t kMainWindowUnitId = 0x06010000;

inline constexpr std::uint32_t kLabel1 = 0x16010003;    // 标签1
inline constexpr std::uint32_t kLabel2 = 0x16010004;    // 标签2
inline constexpr std::uint32_t kLabel3 = 0x16010005;    // 标签3
inline constexpr std::uint32_t kLabel4 = 0x16010007;    // 标签4
inline constexpr std::uint32_t kEditBox1 = 0x16010008;  // 编辑框1, height in metres
inline constexpr std::uint32_t kEditBox2 = 0x16010009;  // 编辑框2, weight in kilograms
inline constexpr std::uint32_t kEditBox3 = 0x1601000A;  // 编辑框3, the index
inline constexpr std::uint32_t kLabel5 = 0x1601000B;    // 标签5
inline constexpr std::uint32_t kLabel6 = 0x1601000C;    // 标签6
inline constexpr std::uint32_t kLabel7 = 0x1601000D;    // 标签7
inline constexpr std::uint32_t kLabel8 = 0x16010013;    // 标签8
inline constexpr std::uint32_t kButton1 = 0x1601001B;   // 按钮1

// Properties 0 to 7 belong to every unit type and live in the unit record itself; each type's
// own properties are numbered from 8 on (see the *_properties.h headers).
enum class CommonProperty : std::int32_t {
  kLeft = 0,
  kTop = 1,
  kWidth = 2,
  kHeight = 3,
  kTag = 4,
  kVisible = 5,
  kDisabled = 6,
  kMousePointer = 7,
};

}  // namespace window
