// The unit types a window description is made of: the code each is stored under, its name, the
// flags the frame checks before it routes an event to a unit, its own properties and its builder.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/types.h"
#include "window/description.h"
#include "window/property_info.h"

namespace window {

class Control;

// Type codes: bits 31 and 30 clear, high 16 bits 1, low 16 bits the type number.
inline constexpr std::uint32_t kTypeWindow = 0x00010001;
inline constexpr std::uint32_t kTypeEditBox = 0x00010005;
inline constexpr std::uint32_t kTypeLabel = 0x0001000A;
inline constexpr std::uint32_t kTypeButton = 0x0001000B;

// The unit is part of a window (it can raise events).
inline constexpr std::uint32_t kWindowUnitFlag = 0x40;

struct ControlType {
  std::uint32_t code;
  const char* name;
  std::uint32_t flags;
  // The type's own property of that number that a program can reach, or null.
  const PropertyInfo* (*find_property)(std::int32_t number);
  // A control of the window `parent`, hidden; null for a record it cannot read or a refusal of
  // the platform. Null for the window itself, which BuildWindow makes.
  std::unique_ptr<Control> (*build)(UnitRecord& record, platform::Handle parent, int child_id);
};

// Null for a code that is no control type.
const ControlType* FindControlType(std::uint32_t code);

}  // namespace window
