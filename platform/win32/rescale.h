// A window that comes onto a screen of another DPI (WM_DPICHANGED).
#pragma once

#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The window takes the rectangle the window system suggests, and its controls their places and
// fonts at `dpi`; what the program reads of them stays as it was.
void ChangeDpi(Context& context, HWND window, UINT dpi, const RECT& suggested);

}  // namespace platform::win32
