// Each window system call to read or change the z-order costs; a window being loaded has its
// controls stacked over and over, so its z-order is made once, as it is shown, and then only the
// controls out of place move.
#include "platform/win32/stacking.h"

#include <algorithm>
#include <vector>

#include "platform/common/reading_order.h"
#include "platform/win32/control.h"

namespace platform::win32 {
namespace {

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
    const RECT r = RectInParent(entry->hwnd);
    stacked.push_back({{r.left, r.top, r.right - r.left, r.bottom - r.top},
                       entry->kind == Kind::kLabel,
                       entry->kind == Kind::kEditBox});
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

}  // namespace

// Now, where the parent is on screen; else once its window is shown.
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

}  // namespace platform::win32
