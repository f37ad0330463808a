// Subclassing the standard controls, and the notifications every one of them gives.
#include "platform/win32/control.h"

namespace platform::win32 {

// Places our procedure before a standard control's own and keeps the original in the entry, where
// Forward finds it for each message. Forward lets the control act first, then tells the listener
// about focus or drops the entry. Unsubclass puts the original back.
void Subclass(Context& context, Handle handle, HWND hwnd, Kind kind, WNDPROC ours) {
  Entry& entry = context.Bind(handle, hwnd, kind);
  entry.original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ours)));
}

void Unsubclass(Entry& entry) {
  if (entry.original != nullptr)
    SetWindowLongPtrW(entry.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.original));
}

LRESULT Forward(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Context& context = TheContext();
  const Handle handle = context.HandleOf(hwnd);
  Entry* entry = context.Find(handle);
  if (entry == nullptr || entry->original == nullptr)
    return DefWindowProcW(hwnd, message, wparam, lparam);
  const LRESULT result = CallWindowProcW(entry->original, hwnd, message, wparam, lparam);
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Asked for only after the control has handled the message, so a handle that died meanwhile,
      // or a quiet period, gives no listener.
      if (Listener* listener = context.To(handle))
        listener->FocusChanged(handle, message == WM_SETFOCUS);
      break;
    // The last message a window gets; unbinding any earlier would lose the original procedure
    // while it is still needed.
    case WM_NCDESTROY:
      context.Unbind(handle);
      break;
    default:
      break;
  }
  return result;
}

RECT RectInParent(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  // The RECT is passed as two points, its top-left and bottom-right corners, and moved from screen
  // to parent coordinates.
  MapWindowPoints(HWND_DESKTOP, GetAncestor(hwnd, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace platform::win32
