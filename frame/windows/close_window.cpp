// Closing and destroying windows.
#include "frame/windows/close_window.h"

#include "frame/process/application.h"
#include "frame/windows/events.h"
#include "platform/platform.h"
#include "window/control.h"

namespace frame {
namespace {

// False when a handler answered the event with a false value.
bool Allowed(WindowEntry& window, std::int32_t event) {
  EventRecord record;
  record.window_id = window.id;
  record.event = event;
  RaiseEvent(record);
  return !(record.has_result && record.result == 0);
}

}  // namespace

void CloseWindow(WindowEntry& window) {
  platform::Platform& platform = platform::Current();
  const platform::Handle handle = window.handle();
  if (!Allowed(window, event::kCloseRequested)) return;
  if (!platform.IsAlive(handle)) return;
  if (!Allowed(window, event::kCanClose)) return;
  if (platform.IsAlive(handle)) platform.Destroy(handle);
}

bool MayEndSession() {
  // A handler may load or close windows: walk the table by index and skip what is not on screen.
  std::vector<WindowEntry>& windows = Windows();
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (windows[i].loaded && !Allowed(windows[i], event::kCanClose)) return false;
  return true;
}

void WindowDestroying(WindowEntry& window) { RaiseEvent(window.id, 0, event::kDestroying); }

void WindowDestroyed(WindowEntry& window) {
  for (UnitEntry& unit : window.units) unit.control.reset();
  window.loaded = false;
  window.activated_before = false;
  window.focused = window.remembered_focus = 0;
  Application& app = App();
  if (app.loop_entered && !AnyWindowLoaded()) platform::Current().PostQuit(0);
}

}  // namespace frame
