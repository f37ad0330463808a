// Push buttons. A default push button only looks like one: no dialog manager turns Enter into
// its click (the frame's keyboard rules decide what Enter does).
#include "platform/win32/button.h"

#include "platform/win32/control.h"

namespace platform::win32 {
namespace {

// Creates native push buttons and restyles them in place. CreateButton makes the window,
// subclasses it so that its messages pass through Forward, stores the style in its entry and then
// calls ApplyButtonStyle. That step works from the stored style, so a later change must update the
// entry first.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return Forward(hwnd, message, wparam, lparam);
}

}  // namespace

// Leaves out WS_VISIBLE, so a new button starts hidden. A centred default button with a tab stop
// gives 0x44012F01.
DWORD ButtonWindowStyle(const ControlStyle& style) {
  const ButtonStyle& button = style.button;
  DWORD bits = WS_CHILD | WS_CLIPSIBLINGS | BS_MULTILINE;
  bits |= button.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  if (style.disabled) bits |= WS_DISABLED;
  if (style.tab_stop) bits |= WS_TABSTOP;
  switch (button.horizontal) {
    case HorizontalAlignment::kLeft:
      bits |= BS_LEFT;
      break;
    case HorizontalAlignment::kCenter:
      bits |= BS_CENTER;
      break;
    case HorizontalAlignment::kRight:
      bits |= BS_RIGHT;
      break;
  }
  switch (button.vertical) {
    case VerticalAlignment::kTop:
      bits |= BS_TOP;
      break;
    case VerticalAlignment::kCenter:
      bits |= BS_VCENTER;
      break;
    case VerticalAlignment::kBottom:
      bits |= BS_BOTTOM;
      break;
  }
  return bits;
}

HWND CreateButton(Context& context, Handle handle, const ControlStyle& style, HWND parent,
                  int child_id, const RECT& rect) {
  HWND hwnd = CreateWindowExW(0, L"BUTTON", L"", ButtonWindowStyle(style), rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)),
                              context.instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  // Must precede the lookup below, whose result is dereferenced at once.
  Subclass(context, handle, hwnd, Kind::kButton, ButtonProc);
  Entry& entry = *context.Find(handle);
  entry.style = style;
  ApplyButtonStyle(context, entry);
  return hwnd;
}

void ApplyButtonStyle(Context& context, Entry& entry) {
  constexpr DWORD kLive = WS_VISIBLE | WS_DISABLED;
  const DWORD now = static_cast<DWORD>(GetWindowLongPtrW(entry.hwnd, GWL_STYLE));
  const DWORD wanted = (ButtonWindowStyle(entry.style) & ~kLive) | (now & kLive);
  if (wanted != now) {
    SetWindowLongPtrW(entry.hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    // The push-button kind needs the button's own message to take effect.
    SendMessageW(entry.hwnd, BM_SETSTYLE, wanted & BS_TYPEMASK, TRUE);
  }
  SendMessageW(entry.hwnd, WM_SETFONT,
               reinterpret_cast<WPARAM>(
                   context.fonts.Get(entry.style.button.font, context.DpiOf(entry.hwnd))),
               TRUE);
  EnableWindow(entry.hwnd, !entry.style.disabled);
  InvalidateRect(entry.hwnd, nullptr, TRUE);
}

}  // namespace platform::win32
