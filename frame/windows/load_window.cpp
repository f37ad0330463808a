// LoadWindow in its ten steps.
#include "frame/windows/load_window.h"

#include "frame/process/application.h"
#include "frame/process/messages.h"
#include "frame/process/runtime_error.h"
#include "frame/windows/events.h"
#include "platform/platform.h"
#include "window/builder.h"
#include "window/window_unit.h"

namespace frame {
namespace {

// Stops a half-built load: what was created goes again.
bool Fail(WindowEntry& window) {
  platform::Platform& platform = platform::Current();
  if (platform.IsAlive(window.handle())) platform.Destroy(window.handle());
  for (UnitEntry& unit : window.units) unit.control.reset();
  return false;
}

platform::ShowCommand ShowCommandFor(const window::WindowUnit& unit) {
  if (App().version == 0) return platform::ShowCommand::kShow;
  switch (unit.properties().position) {
    case 2:
      return platform::ShowCommand::kShowMinimized;
    case 3:
      return unit.Resizable() ? platform::ShowCommand::kShowMaximized
                              : platform::ShowCommand::kShow;
    default:
      return platform::ShowCommand::kShow;
  }
}

}  // namespace

bool LoadWindow(WindowEntry& window, bool modal, platform::Handle owner) {
  platform::Platform& platform = platform::Current();
  Application& app = App();

  // 1. A window on screen is only brought forward.
  if (window.loaded && platform.IsAlive(window.handle())) {
    if (platform.IsMinimized(window.handle())) {
      platform.Show(window.handle(), platform::ShowCommand::kRestore);
    } else {
      platform.Activate(window.handle());
    }
    return true;
  }
  if (window.units.empty()) return false;

  // 2. The window itself, hidden.
  window::WindowPlacement placement;
  placement.owner = owner;
  placement.hidden_owner = app.version != 0 ? app.owner_window : 0;
  placement.modal = modal;
  placement.large_icon = app.large_icon;
  placement.small_icon = app.small_icon;
  auto own = window::BuildWindow(window.units[0].record, placement);
  if (!own || !platform.IsAlive(own->handle())) return false;
  const platform::Handle handle = own->handle();
  const window::WindowUnit& unit = *own;
  window.units[0].control = std::move(own);

  // 3. The controls, last unit first, with child identifiers 100, 110, ...
  int child_id = 100;
  for (std::size_t i = window.units.size(); i-- > 1; child_id += 10) {
    window.units[i].control = window::BuildControl(window.units[i].record, handle, child_id);
    if (!window.units[i].control) return Fail(window);
  }

  // 4. Parents: the container named in the record, or the window.
  for (std::size_t i = 1; i < window.units.size(); ++i) {
    platform::Handle parent = handle;
    if (const std::uint32_t container = window.units[i].record.container; container != 0)
      if (UnitEntry* c = FindUnit(window, container); c != nullptr && c->control)
        parent = c->control->handle();
    platform.SetParent(window.units[i].control->handle(), parent);
  }

  // 5. Stacking: each control directly behind the nearest earlier sibling; the z-order is the
  // description order.
  for (std::size_t i = 1; i < window.units.size(); ++i) {
    const std::uint32_t container = window.units[i].record.container;
    platform::Handle above = 0;
    for (std::size_t j = i; j-- > 1;)
      if (window.units[j].record.container == container) {
        above = window.units[j].control->handle();
        break;
      }
    platform.PlaceBehind(window.units[i].control->handle(), above);
  }

  // 6. Visible controls are shown without activating anything; the window stays hidden.
  for (std::size_t i = 1; i < window.units.size(); ++i)
    platform.Show(window.units[i].control->handle(),
                  (window.units[i].record.flags & window::kFlagVisible)
                      ? platform::ShowCommand::kShowNoActivate
                      : platform::ShowCommand::kHide);

  // 8. Creation events; a handler that destroys the window ends the load, successfully.
  RaiseEvent(window.id, 0, event::kCreated);
  if (platform.IsAlive(handle)) RaiseEvent(window.id, 0, event::kMoved);
  if (platform.IsAlive(handle)) RaiseEvent(window.id, 0, event::kResized);
  if (!platform.IsAlive(handle)) return true;

  // 9. On screen. Showing activates, which puts the focus in place.
  if (window.units[0].record.flags & window::kFlagVisible) {
    platform.Show(handle, ShowCommandFor(unit));
    if (!platform.IsAlive(handle)) return true;
    UnitRef ref = FindByHandle(platform.GetFocus());
    if (ref.window == &window)
      RaiseEvent(window.id, ref.unit == &window.units[0] ? 0 : ref.unit->record.id,
                 event::kGotFocus);
    if (!platform.IsAlive(handle)) return true;
  }

  // 10. Every unit finishes its own loading; the focus stays where it was.
  const platform::Handle noted = platform.GetFocus();
  for (std::size_t i = window.units.size(); i-- > 0;)
    if (window.units[i].control) window.units[i].control->FinishLoading();
  if (noted != 0 && platform.GetFocus() != noted && platform.IsAlive(noted))
    platform.SetFocus(noted);
  window.loaded = true;
  return true;
}

void LoadStartWindow(std::uint32_t window_id) {
  WindowEntry* window = FindWindow(window_id);
  if (window == nullptr || !LoadWindow(*window, false, 0))
    ReportRuntimeError(text::kStartWindowFailed);
}

}  // namespace frame
