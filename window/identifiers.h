// The numbers of the four unit types and of the common properties.
#pragma once

#include <cstdint>

namespace window {

// Unit types: bits 31 and 30 clear, high 16 bits 1, low 16 bits the type number. The frame's
// typed values use the same codes for window and control arguments.
inline constexpr std::uint32_t kTypeWindow = 0x00010001;
inline constexpr std::uint32_t kTypeEditBox = 0x00010005;
inline constexpr std::uint32_t kTypeLabel = 0x0001000A;
inline constexpr std::uint32_t kTypeButton = 0x0001000B;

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
