// What the backend's window procedures share: the table from handles to windows with what the
// backend keeps about each, the listener, and the default font.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/edit_guard.h"
#include "platform/win32/fonts.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

enum class Kind { kTopLevel, kOwner, kEditBox, kLabel, kButton };

struct Entry {
  HWND hwnd = nullptr;
  Kind kind = Kind::kLabel;
  // A standard control's own window procedure, behind ours.
  WNDPROC original = nullptr;
  ControlStyle style;
  std::string label_text;  // GBK
  EditGuard edit;
  HBRUSH back_brush = nullptr;  // edit boxes: their background
  // Top-level windows: whether CreateWindowExW has returned, and what the listener last heard.
  bool created = false;
  RECT reported_outer{};
  SIZE reported_client{};
  bool reported_active = false;
  bool destroying = false;
  // Top-level windows: the DPI the window and its controls are placed and painted in.
  UINT dpi = 96;
  // Controls: the parent in whose stacking the control is.
  Handle stacked_in = 0;
};

class Context {
 public:
  HINSTANCE instance = nullptr;
  Listener* listener = nullptr;
  // Above 0 no notification goes out (while a control is rebuilt, while the backend goes down).
  int quiet = 0;
  Fonts fonts;
  // The listener let the session end, and the end is not settled yet (no WM_ENDSESSION since).
  bool session_may_end = false;

  // A fresh handle, bound once its window exists; handles are never reused.
  Handle Reserve() { return next_++; }
  Entry& Bind(Handle handle, HWND hwnd, Kind kind);
  void Unbind(Handle handle);
  Entry* Find(Handle handle);
  Entry* Find(Handle handle, Kind kind);
  // The handle of exactly this window, 0 when it is not one of ours.
  Handle HandleOf(HWND hwnd) const;
  // The handle of this window or of its nearest ancestor that is ours.
  Handle OwningHandle(HWND hwnd) const;
  // The DPI of the top-level window that `hwnd` is in.
  UINT DpiOf(HWND hwnd);
  // Every live handle, in creation order.
  std::vector<Handle> Live() const;

  // The listener, when notifications are on and `handle` is alive.
  Listener* To(Handle handle);

  // The frame's stacking of a parent's controls, the topmost first. The window system's z-order
  // is made from it (reading_order.h).
  std::vector<Handle>& Stacking(Handle parent) { return stacking_[parent]; }
  // The parents whose controls wait for their z-order until their window is shown.
  std::vector<Handle> restack;

 private:
  std::unordered_map<Handle, Entry> entries_;
  std::unordered_map<Handle, std::vector<Handle>> stacking_;
  Handle next_ = 0x100;
};

// The context of the process: window procedures have no other way to it.
Context& TheContext();

}  // namespace platform::win32
