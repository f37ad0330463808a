// What the standard controls (EDIT, BUTTON) share behind our window procedures.
#pragma once

#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Puts our window procedure in front of the control's own and binds the handle to it.
void Subclass(Context& context, Handle handle, HWND hwnd, Kind kind, WNDPROC ours);
// Gives a control its own procedure back, so that it lives on (or goes) without us.
void Unsubclass(Entry& entry);

// Hands a message on to the control's own procedure; then reports a change of focus, and forgets
// the handle when its window is gone.
LRESULT Forward(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The rectangle of a window in its parent's client coordinates.
RECT RectInParent(HWND hwnd);

}  // namespace platform::win32
