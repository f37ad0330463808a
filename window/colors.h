// Colours of the description: 0x00BBGGRR, with 0xFF000000 standing for a system colour.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace window {

inline constexpr std::uint32_t kSystemDefault = 0xFF000000;

inline platform::Color ResolveColor(std::uint32_t stored, platform::SystemColorIndex system) {
  if (stored == kSystemDefault) return platform::Current().SystemColor(system);
  return stored & 0x00FFFFFF;
}

}  // namespace window
