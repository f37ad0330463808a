// Focus order and the passing on of the focus.
#include "frame/windows/focus.h"

#include <algorithm>

#include "frame/windows/events.h"
#include "platform/platform.h"
#include "window/control.h"

namespace frame {
namespace {

// Candidates are worked out afresh from the platform's current state on every call, so a control
// that was hidden or disabled drops out at the next Tab or activation. FocusOrder filters and
// sorts them, and both the Tab step and the activation rule draw on its result. The pointers it
// returns refer into the window's units and are meant for immediate use.
bool TakesFocus(platform::Platform& platform, const UnitEntry& unit) {
  return unit.control && unit.control->Focusable() && (unit.record.flags & window::kFlagTabStop) &&
         platform.IsVisible(unit.control->handle()) && platform.IsEnabled(unit.control->handle());
}

}  // namespace

std::vector<UnitEntry*> FocusOrder(WindowEntry& window) {
  platform::Platform& platform = platform::Current();
  std::vector<UnitEntry*> order;
  // Unit 0 is the window itself and is left out: with 4 units, i takes 3, 2, 1.
  for (std::size_t i = window.units.size(); i-- > 1;)  // from the end: ties go to later units
    if (TakesFocus(platform, window.units[i])) order.push_back(&window.units[i]);
  // The sort must be stable to keep the reversed order among equal values.
  std::stable_sort(order.begin(), order.end(), [](const UnitEntry* a, const UnitEntry* b) {
    return a->record.tab_order < b->record.tab_order;
  });
  return order;
}

UnitEntry* NextInFocusOrder(WindowEntry& window, bool backwards) {
  const std::vector<UnitEntry*> order = FocusOrder(window);
  if (order.empty()) return nullptr;
  const platform::Handle focus = platform::Current().GetFocus();
  auto at = std::find_if(order.begin(), order.end(),
                         [&](const UnitEntry* u) { return u->control->handle() == focus; });
  // The focus is on nothing in the list, so Tab enters at the first control and Shift+Tab at the
  // last.
  if (at == order.end()) return backwards ? order.back() : order.front();
  const std::size_t i = static_cast<std::size_t>(at - order.begin());
  // Adding the size first keeps the unsigned index from wrapping: going back from 0 among 3 gives
  // (0 + 3 - 1) % 3 = 2.
  return order[backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size()];
}

void WindowGotFocus(WindowEntry& window) {
  platform::Platform& platform = platform::Current();
  const platform::Handle handle = window.handle();
  RaiseEvent(window.id, 0, event::kGotFocus);
  // The GotFocus handler may have destroyed the window, hence the handle saved before the event.
  if (!platform.IsAlive(handle)) return;

  platform::Handle target = 0;
  if (window.remembered_focus != 0) {
    UnitRef ref = FindByHandle(window.remembered_focus);
    // The remembered control must still belong to this window and be usable; it need not be a tab
    // stop.
    if (ref.window == &window && platform.IsVisible(window.remembered_focus) &&
        platform.IsEnabled(window.remembered_focus))
      target = window.remembered_focus;
  }
  if (target == 0) {
    const std::vector<UnitEntry*> order = FocusOrder(window);
    if (!order.empty()) target = order.front()->control->handle();
  }
  if (target != 0) platform.SetFocus(target);
}

}  // namespace frame
