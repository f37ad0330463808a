// Builds the units of a window description on screen: the window and, by type, its controls.
#pragma once

#include <memory>

#include "window/control.h"
#include "window/window_unit.h"

namespace window {

// Null when the window cannot be created (a position or size beyond what a program may write, an
// unreadable property record, or the platform refused).
std::unique_ptr<WindowUnit> BuildWindow(UnitRecord& record, const WindowPlacement& placement);

// A control of the window `parent`, hidden; null for an unknown type, a position or size beyond
// what a program may write, an unreadable property record, or a refusal of the platform.
std::unique_ptr<Control> BuildControl(UnitRecord& record, platform::Handle parent, int child_id);

}  // namespace window
