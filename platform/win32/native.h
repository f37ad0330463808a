// For the tests of the backend: the window system's own objects behind the platform's handles.
#pragma once

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Null when `platform` is no Win32 platform or the handle is not alive.
HWND NativeWindow(Platform& platform, Handle handle);
HICON NativeIcon(Platform& platform, IconHandle icon);

// Dispatches every message waiting for this thread as the run loop dispatches it (key presses go
// to the listener first), without waiting for one: for test drivers that deliver input before
// they return.
void DispatchWaiting(Platform& platform);

}  // namespace platform::win32
