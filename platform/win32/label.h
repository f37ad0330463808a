// The label: the system's STATIC control, owner-drawn, painted by the listener through our window
// procedure, so that the window system and screen readers take it for static text.
#pragma once

#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Creates the STATIC control of `handle`, hidden, and binds it.
HWND CreateLabel(Context& context, Handle handle, const ControlStyle& style, HWND parent,
                 int child_id, const RECT& rect);

}  // namespace platform::win32
