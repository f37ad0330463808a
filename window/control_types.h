// The control types this program's windows are made of, with the flags the frame checks before
// it routes an event to a unit.
#pragma once

#include <cstdint>

namespace window {

// The unit is part of a window (it can raise events).
inline constexpr std::uint32_t kWindowUnitFlag = 0x40;

struct ControlType {
  std::uint32_t code;
  const char* name;
  std::uint32_t flags;
};

// Null for a code that is no control type.
const ControlType* FindControlType(std::uint32_t code);

}  // namespace window
