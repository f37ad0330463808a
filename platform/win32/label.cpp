// Labels. Windows screen readers name an edit box after the static text control just above it in
// the z-order (Active Accessibility's and UI Automation's standard proxies know STATIC by its
// class), so a label is one: owner-drawn, so that the control never paints a text of its own (it
// would on WM_SETTEXT and WM_ENABLE), and painted by the listener. It keeps the painted text as
// its window text, which is what the readers read.
#include "platform/win32/label.h"

#include "platform/win32/control.h"
#include "platform/win32/painter.h"

namespace platform::win32 {
namespace {

LRESULT CALLBACK LabelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the listener paints the whole label
    case WM_PAINT:
      PaintWindow(hwnd);
      return 0;
    case WM_NCHITTEST:
      // A static control lets the mouse through to its parent; a label takes it itself.
      return DefWindowProcW(hwnd, message, wparam, lparam);
    default:
      break;
  }
  return Forward(hwnd, message, wparam, lparam);
}

}  // namespace

HWND CreateLabel(Context& context, Handle handle, const ControlStyle& style, HWND parent,
                 int child_id, const RECT& rect) {
  DWORD bits = WS_CHILD | WS_CLIPSIBLINGS | SS_OWNERDRAW | SS_NOPREFIX;
  if (style.disabled) bits |= WS_DISABLED;
  HWND hwnd = CreateWindowExW(
      0, L"STATIC", L"", bits, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)), context.instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  Subclass(context, handle, hwnd, Kind::kLabel, LabelProc);
  context.Find(handle)->style = style;
  return hwnd;
}

}  // namespace platform::win32
