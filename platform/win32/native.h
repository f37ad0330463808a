// For the tests of the backend: the window system's own objects behind the platform's handles.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Null when `platform` is no Win32 platform or the handle is not alive.
HWND NativeWindow(Platform& platform, Handle handle);
HICON NativeIcon(Platform& platform, IconHandle icon);
// The frame's stacking of the controls of `parent` (PlaceBehind), the topmost first, as the
// backend keeps it: the window system's z-order is the reading order made from it.
std::vector<Handle> FrameStacking(Platform& platform, Handle parent);

// Dispatches every message waiting for this thread as the run loop dispatches it (key presses go
// to the listener first), without waiting for one: for test drivers that deliver input before
// they return.
void DispatchWaiting(Platform& platform);

}  // namespace platform::win32
