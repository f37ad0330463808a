// The push button: the standard BUTTON control, with our procedure in front for the focus.
#pragma once

#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

DWORD ButtonWindowStyle(const ControlStyle& style);
HWND CreateButton(Context& context, Handle handle, const ControlStyle& style, HWND parent,
                  int child_id, const RECT& rect);
// Styles, alignment and font change in place.
void ApplyButtonStyle(Context& context, Entry& entry);

}  // namespace platform::win32
