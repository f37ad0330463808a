// Creating and destroying windows and controls, showing, stacking, geometry, activation and
// focus.
#include <algorithm>

#include "platform/win32/backend.h"
#include "platform/win32/button.h"
#include "platform/win32/control.h"
#include "platform/win32/dpi.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/edit_text.h"
#include "platform/win32/gbk_wide.h"
#include "platform/win32/label.h"
#include "platform/win32/reading_order.h"
#include "platform/win32/window_classes.h"

namespace platform::win32 {
namespace {

DWORD TopLevelWindowStyle(const TopLevelStyle& style) {
  DWORD bits = WS_CLIPCHILDREN;
  if (style.title_bar) {
    bits |= WS_OVERLAPPED | WS_CAPTION;
    if (style.close_button) bits |= WS_SYSMENU;
    if (style.minimize_button) bits |= WS_MINIMIZEBOX;
    if (style.maximize_button) bits |= WS_MAXIMIZEBOX;
  } else {
    bits |= WS_POPUP;
  }
  if (style.resizable) bits |= WS_THICKFRAME;
  return bits;
}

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

// A top-level window's outer rectangle, as the program gives it (in pixels of a 96-DPI screen),
// on a screen of `dpi`: the client area in proportion, and the frame the window system draws
// around it at that DPI. Its place on the screen is in proportion too.
RECT DeviceOuter(const Rect& outer, DWORD style, DWORD extended_style, UINT dpi) {
  if (dpi == kBaseDpi) return RECT{outer.left, outer.top, outer.right(), outer.bottom()};
  const RECT base = OuterAround(RECT{0, 0, 0, 0}, style, extended_style, kBaseDpi);
  const int width = std::max<int>(0, outer.width - (base.right - base.left));
  const int height = std::max<int>(0, outer.height - (base.bottom - base.top));
  const RECT frame =
      OuterAround(RECT{0, 0, Scale(width, dpi), Scale(height, dpi)}, style, extended_style, dpi);
  const int left = Scale(outer.left, dpi);
  const int top = Scale(outer.top, dpi);
  return RECT{left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
}

// And back.
Rect ProgramOuter(const RECT& outer, DWORD style, DWORD extended_style, UINT dpi) {
  if (dpi == kBaseDpi)
    return Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
  const RECT frame = OuterAround(RECT{0, 0, 0, 0}, style, extended_style, dpi);
  const RECT base = OuterAround(RECT{0, 0, 0, 0}, style, extended_style, kBaseDpi);
  const int width = std::max<int>(0, outer.right - outer.left - (frame.right - frame.left));
  const int height = std::max<int>(0, outer.bottom - outer.top - (frame.bottom - frame.top));
  return Rect{Unscale(outer.left, dpi), Unscale(outer.top, dpi),
              Unscale(width, dpi) + base.right - base.left,
              Unscale(height, dpi) + base.bottom - base.top};
}

// The window system's z-order of a parent's controls, from the frame's stacking; only the
// controls out of place move.
void Restack(Context& context, Handle parent) {
  HWND parent_window = nullptr;
  if (Entry* entry = context.Find(parent)) parent_window = entry->hwnd;
  if (parent_window == nullptr) return;
  std::vector<HWND> windows;
  std::vector<Stacked> stacked;
  for (Handle handle : context.Stacking(parent)) {
    const Entry* entry = context.Find(handle);
    if (entry == nullptr) continue;
    windows.push_back(entry->hwnd);
    stacked.push_back(
        {RectInParent(entry->hwnd), entry->kind == Kind::kLabel, entry->kind == Kind::kEditBox});
  }
  HWND after = HWND_TOP;
  for (std::size_t i : ReadingOrder(stacked)) {
    HWND hwnd = windows[i];
    HWND now =
        after == HWND_TOP ? GetWindow(parent_window, GW_CHILD) : GetWindow(after, GW_HWNDNEXT);
    if (now != hwnd)
      SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = hwnd;
  }
}

// Now, where the parent is on screen; else once its window is shown (a window being loaded has its
// controls stacked over and over, and each look at the window system's z-order costs).
void RestackSoon(Context& context, Handle parent) {
  const Entry* entry = context.Find(parent);
  if (entry == nullptr) return;
  if (IsWindowVisible(GetAncestor(entry->hwnd, GA_ROOT))) {
    Restack(context, parent);
  } else if (std::find(context.restack.begin(), context.restack.end(), parent) ==
             context.restack.end()) {
    context.restack.push_back(parent);
  }
}

// Before a window is shown: the controls it holds that wait for their z-order.
void RestackWithin(Context& context, HWND window) {
  std::vector<Handle> waiting;
  std::swap(waiting, context.restack);
  for (Handle parent : waiting) {
    const Entry* entry = context.Find(parent);
    if (entry == nullptr) continue;
    if (GetAncestor(entry->hwnd, GA_ROOT) == window) {
      Restack(context, parent);
    } else {
      context.restack.push_back(parent);
    }
  }
}

// Takes a control out of its parent's stacking, and puts it back directly behind `above` (on
// top when `above` is not in the stacking).
void Stack(Context& context, Handle control, Handle parent, Handle above) {
  Entry* entry = context.Find(control);
  if (entry == nullptr) return;
  if (entry->stacked_in != 0) std::erase(context.Stacking(entry->stacked_in), control);
  std::vector<Handle>& stacking = context.Stacking(parent);
  auto at = std::find(stacking.begin(), stacking.end(), above);
  stacking.insert(at == stacking.end() ? stacking.begin() : at + 1, control);
  const Handle old = entry->stacked_in;
  entry->stacked_in = parent;
  if (old != 0 && old != parent) RestackSoon(context, old);
  RestackSoon(context, parent);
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
  if (entry == nullptr || entry->destroying) return;
  if (entry->kind == Kind::kOwner) {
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

Handle Win32Platform::GetFocus() { return context_.OwningHandle(::GetFocus()); }

void Win32Platform::Invalidate(Handle handle) {
  if (HWND hwnd = Find(handle)) InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace platform::win32
