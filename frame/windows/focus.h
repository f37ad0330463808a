// The focus rule of a window: which control gets the keyboard focus on activation and which one
// Tab and Shift+Tab move it to.
#pragma once

#include <vector>

#include "frame/windows/window_table.h"

namespace frame {

// Visible, enabled tab stops of focusable types, by TabOrder; among equal values the unit
// nearer the end of the description comes first.
std::vector<UnitEntry*> FocusOrder(WindowEntry& window);

// The control after (or before) the focused one, wrapping; null when no control can take it.
UnitEntry* NextInFocusOrder(WindowEntry& window, bool backwards);

// The window received the focus (on every activation): GotFocus on the window, then the focus
// goes to the control that had it at the last deactivation, else the first in focus order.
void WindowGotFocus(WindowEntry& window);

}  // namespace frame
