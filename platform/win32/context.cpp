// The handle table. A window carries its handle in GWLP_USERDATA, which the standard controls
// leave to the program.
#include "platform/win32/context.h"

#include <algorithm>

#include "platform/win32/dpi.h"

namespace platform::win32 {

// Holds the process's one table of windows, linked both ways: entries_ leads from handle to
// window, and the window's user data leads back. Bind writes both directions, and HandleOf accepts
// the user data only when the table agrees.
Context& TheContext() {
  static Context context;
  return context;
}

// Binding a handle again replaces only the window and the kind; the style, brush and edit state
// stay, which a rebuilt edit box relies on.
Entry& Context::Bind(Handle handle, HWND hwnd, Kind kind) {
  Entry& entry = entries_[handle];
  entry.hwnd = hwnd;
  entry.kind = kind;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(handle));
  return entry;
}

void Context::Unbind(Handle handle) {
  auto found = entries_.find(handle);
  if (found == entries_.end()) return;
  if (found->second.back_brush != nullptr) DeleteObject(found->second.back_brush);
  if (const Handle parent = found->second.stacked_in; parent != 0) {
    if (auto stack = stacking_.find(parent); stack != stacking_.end())
      std::erase(stack->second, handle);
  }
  stacking_.erase(handle);
  entries_.erase(found);
}

Entry* Context::Find(Handle handle) {
  auto found = entries_.find(handle);
  return found == entries_.end() ? nullptr : &found->second;
}

Entry* Context::Find(Handle handle, Kind kind) {
  Entry* entry = Find(handle);
  return entry != nullptr && entry->kind == kind ? entry : nullptr;
}

Handle Context::HandleOf(HWND hwnd) const {
  if (hwnd == nullptr) return 0;
  const auto handle = static_cast<Handle>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  auto found = entries_.find(handle);
  // While an edit box is rebuilt, the old window still carries the same number; comparing the
  // windows keeps its messages from reaching the new one's entry.
  return found != entries_.end() && found->second.hwnd == hwnd ? handle : 0;
}

Handle Context::OwningHandle(HWND hwnd) const {
  for (; hwnd != nullptr; hwnd = GetAncestor(hwnd, GA_PARENT))
    if (const Handle handle = HandleOf(hwnd)) return handle;
  return 0;
}

UINT Context::DpiOf(HWND hwnd) {
  HWND root = hwnd != nullptr ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  if (Entry* entry = Find(HandleOf(root), Kind::kTopLevel)) return entry->dpi;
  return root != nullptr ? WindowDpi(root) : SystemDpi();
}

std::vector<Handle> Context::Live() const {
  std::vector<Handle> handles;
  handles.reserve(entries_.size());
  for (const auto& [handle, entry] : entries_) handles.push_back(handle);
  // The map has no order, but Reserve counts upwards, so sorting by number gives creation order.
  std::sort(handles.begin(), handles.end());
  return handles;
}

Listener* Context::To(Handle handle) {
  return quiet == 0 && Find(handle) != nullptr ? listener : nullptr;
}

}  // namespace platform::win32
