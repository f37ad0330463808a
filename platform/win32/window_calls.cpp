// Creating and destroying windows and controls, showing, stacking, geometry, activation and
// focus.
#include "platform/win32/backend.h"
#include "platform/win32/button.h"
#include "platform/win32/control.h"
#include "platform/win32/dpi.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/edit_text.h"
#include "platform/win32/gbk_wide.h"
#include "platform/win32/label.h"
#include "platform/win32/stacking.h"
#include "platform/win32/window_classes.h"

namespace platform::win32 {
namespace {

// Backs the platform layer's window calls with user32: creation, destruction, visibility,
// stacking, geometry, focus. Callers hold handles, and each call looks its handle up in the shared
// context first, so an unknown one gives an empty answer or does nothing. Creation reserves a
// handle, passes it through CreateWindowExW's parameter or a control helper, and returns 0 on
// failure. Windows start hidden, so Show has to follow. Many of these calls send messages before
// they return, so the window procedures, and through them the listener, can run inside them.
DWORD TopLevelWindowStyle(const TopLevelStyle& style) {
  DWORD bits = WS_CLIPCHILDREN;
  if (style.title_bar) {
    bits |= WS_OVERLAPPED | WS_CAPTION;
    if (style.close_button) bits |= WS_SYSMENU;
    if (style.minimize_button) bits |= WS_MINIMIZEBOX;
    if (style.maximize_button) bits |= WS_MAXIMIZEBOX;
  } else {
    // WS_OVERLAPPED is zero, and Windows gives such a window a caption by itself; WS_POPUP keeps
    // it bare.
    bits |= WS_POPUP;
  }
  if (style.resizable) bits |= WS_THICKFRAME;
  return bits;
}

// An unowned window gets no WS_EX_APPWINDOW even with taskbar_entry set, and tool_window overrides
// taskbar_entry.
DWORD TopLevelExtendedStyle(const TopLevelStyle& style) {
  DWORD bits = 0;
  if (style.tool_window) bits |= WS_EX_TOOLWINDOW;
  if (style.topmost) bits |= WS_EX_TOPMOST;
  // An owned window has a task-bar button only when it asks for one.
  if (style.owner != 0 && style.taskbar_entry && !style.tool_window) bits |= WS_EX_APPWINDOW;
  return bits;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)); }
DWORD ExtendedStyleOf(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
}

}  // namespace

Handle Win32Platform::CreateTopLevel(const TopLevelStyle& style, const Rect& outer) {
  if (!initialized_) return 0;
  HWND owner = Find(style.owner);
  if (owner != nullptr) owner = GetAncestor(owner, GA_ROOT);
  const Handle handle = context_.Reserve();
  const std::wstring title = GbkToWide(style.title);
  const DWORD bits = TopLevelWindowStyle(style);
  const DWORD extended = TopLevelExtendedStyle(style);
  // Placed at the screen's DPI; where the window system puts it on a screen of another one, it
  // is placed again before anyone hears of it.
  UINT dpi = SystemDpi();
  RECT place = DeviceOuter(outer, bits, extended, dpi);
  HWND hwnd =
      CreateWindowExW(extended, kTopLevelClass, title.c_str(), bits, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, owner, nullptr,
                      context_.instance, reinterpret_cast<void*>(static_cast<UINT_PTR>(handle)));
  if (hwnd == nullptr) return 0;
  if (Entry* entry = context_.Find(handle)) {
    if (const UINT own = WindowDpi(hwnd); own != dpi) {
      dpi = own;
      place = DeviceOuter(outer, bits, extended, dpi);
      SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    entry->dpi = dpi;
  }
  NoteCreated(hwnd);
  return handle;
}

Handle Win32Platform::CreateControl(const ControlStyle& style, Handle parent, int child_id,
                                    const Rect& rect) {
  HWND parent_window = Find(parent);
  if (parent_window == nullptr) return 0;
  const Handle handle = context_.Reserve();
  const RECT place = ScaleRect(rect, context_.DpiOf(parent_window));
  HWND hwnd = nullptr;
  switch (style.kind) {
    case ControlKind::kEditBox:
      hwnd = CreateEditBox(context_, handle, style, parent_window, child_id, place);
      break;
    case ControlKind::kButton:
      hwnd = CreateButton(context_, handle, style, parent_window, child_id, place);
      break;
    case ControlKind::kLabel:
      hwnd = CreateLabel(context_, handle, style, parent_window, child_id, place);
      break;
  }
  if (hwnd == nullptr) return 0;
  // A new control starts on top of its siblings.
  Stack(context_, handle, parent, 0);
  return handle;
}

void Win32Platform::Destroy(Handle handle) {
  Entry* entry = context_.Find(handle);
  // DestroyWindow sends WM_DESTROY at once, so a listener that calls Destroy again from Destroying
  // ends here.
  if (entry == nullptr || entry->destroying) return;
  if (entry->kind == Kind::kOwner) {
    // The lock ends with this block, before DestroyWindow runs any window procedure.
    std::lock_guard lock(owners_mutex_);
    owners_.erase(handle);
  }
  // A top-level window tells the listener from its WM_DESTROY (after it has lost the activation)
  // and its WM_NCDESTROY.
  DestroyWindow(entry->hwnd);
}

void Win32Platform::Show(Handle handle, ShowCommand command) {
  Entry* entry = context_.Find(handle);
  if (entry == nullptr || entry->kind == Kind::kOwner) return;
  if (entry->kind != Kind::kTopLevel) {
    ShowWindow(entry->hwnd, command == ShowCommand::kHide ? SW_HIDE : SW_SHOWNA);
    return;
  }
  if (command != ShowCommand::kHide) RestackWithin(context_, entry->hwnd);
  int how = SW_SHOW;
  switch (command) {
    case ShowCommand::kHide:
      how = SW_HIDE;
      break;
    case ShowCommand::kShowNoActivate:
      how = SW_SHOWNA;
      break;
    case ShowCommand::kShow:
      how = SW_SHOW;
      break;
    case ShowCommand::kShowMinimized:
      how = SW_SHOWMINIMIZED;
      break;
    case ShowCommand::kShowMaximized:
      how = SW_SHOWMAXIMIZED;
      break;
    case ShowCommand::kRestore:
      how = SW_RESTORE;
      break;
  }
  ShowWindow(entry->hwnd, how);
}

bool Win32Platform::IsVisible(Handle handle) {
  HWND hwnd = Find(handle);
  // IsWindowVisible counts the parents too: a shown control in a hidden window is not visible.
  return hwnd != nullptr && IsWindowVisible(hwnd);
}

bool Win32Platform::IsMinimized(Handle window) {
  return IsTopLevel(window) && IsIconic(Find(window));
}

void Win32Platform::SetEnabled(Handle handle, bool enabled) {
  // Disabling the window with the focus leaves no focus, as the window system does it.
  if (HWND hwnd = Find(handle)) EnableWindow(hwnd, enabled);
}

bool Win32Platform::IsEnabled(Handle handle) {
  // A task-modal message box disables the program's windows itself.
  HWND hwnd = Find(handle);
  // This is the window's own state only; a control in a disabled window can still report enabled.
  return hwnd != nullptr && IsWindowEnabled(hwnd);
}

void Win32Platform::SetParent(Handle control, Handle parent) {
  Entry* entry = context_.Find(control);
  HWND parent_window = Find(parent);
  if (entry == nullptr || parent_window == nullptr || entry->kind == Kind::kTopLevel ||
      entry->kind == Kind::kOwner || GetParent(entry->hwnd) == parent_window ||
      parent_window == entry->hwnd || IsChild(entry->hwnd, parent_window))
    return;
  // The control keeps its place in client coordinates and its visibility.
  const RECT place = RectInParent(entry->hwnd);
  ::SetParent(entry->hwnd, parent_window);
  SetWindowPos(entry->hwnd, HWND_TOP, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOACTIVATE);
  Stack(context_, control, parent, 0);
}

void Win32Platform::PlaceBehind(Handle control, Handle above) {
  Entry* entry = context_.Find(control);
  if (entry == nullptr || entry->kind == Kind::kTopLevel || entry->kind == Kind::kOwner) return;
  const Entry* sibling = context_.Find(above);
  const bool beside =
      sibling != nullptr && above != control && sibling->stacked_in == entry->stacked_in;
  Stack(context_, control, entry->stacked_in, beside ? above : 0);
}

void Win32Platform::Activate(Handle window) {
  HWND hwnd = IsTopLevel(window) ? Find(window) : nullptr;
  if (hwnd == nullptr || !IsWindowVisible(hwnd)) return;
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  // Windows may refuse the foreground while another program has it; the window then becomes active
  // only within its own thread.
  if (!SetForegroundWindow(hwnd)) SetActiveWindow(hwnd);
}

Rect Win32Platform::GetGeometry(Handle handle) {
  HWND hwnd = Find(handle);
  if (hwnd == nullptr) return Rect{};
  const UINT dpi = context_.DpiOf(hwnd);
  if (IsTopLevel(handle)) {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    return ProgramOuter(outer, StyleOf(hwnd), ExtendedStyleOf(hwnd), dpi);
  }
  return UnscaleRect(RectInParent(hwnd), dpi);
}

void Win32Platform::SetGeometry(Handle handle, const Rect& rect) {
  HWND hwnd = Find(handle);
  if (hwnd == nullptr) return;
  const UINT dpi = context_.DpiOf(hwnd);
  const RECT place = IsTopLevel(handle)
                         ? DeviceOuter(rect, StyleOf(hwnd), ExtendedStyleOf(hwnd), dpi)
                         : ScaleRect(rect, dpi);
  SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // Lines and overlaps may have changed.
  if (const Entry* entry = context_.Find(handle); entry != nullptr && entry->stacked_in != 0)
    RestackSoon(context_, entry->stacked_in);
}

Size Win32Platform::ClientSize(Handle window) {
  HWND hwnd = Find(window);
  if (hwnd == nullptr) return Size{};
  RECT client{};
  GetClientRect(hwnd, &client);
  const UINT dpi = context_.DpiOf(hwnd);
  return Size{Unscale(client.right, dpi), Unscale(client.bottom, dpi)};
}

void Win32Platform::SetFocus(Handle control) {
  HWND hwnd = Find(control);
  if (hwnd == nullptr || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) return;
  // Focus in an inactive window of the program activates it first.
  ::SetFocus(hwnd);
}

// Windows reports focus only for the calling thread's own windows.
Handle Win32Platform::GetFocus() { return context_.OwningHandle(::GetFocus()); }

// Only marks the area; the painting comes with a later WM_PAINT, and several calls before it merge
// into one.
void Win32Platform::Invalidate(Handle handle) {
  if (HWND hwnd = Find(handle)) InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace platform::win32
