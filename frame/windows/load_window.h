// Loading a window from its description: the window, its controls, the creation events, and
// the window on screen with the focus in place.
#pragma once

#include <cstdint>

#include "frame/windows/window_table.h"

namespace frame {

// False when the window or one of its controls cannot be created.
bool LoadWindow(WindowEntry& window, bool modal, platform::Handle owner);

// Loads the start-up window (non-modal, no owner); a failure is a run-time error.
void LoadStartWindow(std::uint32_t window_id);

}  // namespace frame
