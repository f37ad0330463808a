// The frame's stacking of each parent's controls, and the window system's z-order made from it
// (reading_order.h): at once where the window is on screen, else when it is shown.
#pragma once

#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Takes a control out of its parent's stacking, and puts it back directly behind `above` (on
// top when `above` is not in the stacking).
void Stack(Context& context, Handle control, Handle parent, Handle above);
// The controls of `parent` moved or resized: their z-order again.
void RestackSoon(Context& context, Handle parent);
// Before a window is shown: the controls it holds that wait for their z-order.
void RestackWithin(Context& context, HWND window);

}  // namespace platform::win32
