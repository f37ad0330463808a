// For the tests of the backend: the window system's own objects behind the platform's handles.
#pragma once

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Null when `platform` is no Win32 platform or the handle is not alive.
HWND NativeWindow(Platform& platform, Handle handle);
HICON NativeIcon(Platform& platform, IconHandle icon);

}  // namespace platform::win32
