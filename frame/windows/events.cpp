// RaiseEvent and FindEventHandler.
#include "frame/windows/events.h"

#include "frame/process/application.h"
#include "frame/process/messages.h"
#include "frame/process/runtime_error.h"
#include "frame/windows/window_table.h"
#include "window/control_types.h"

namespace frame {

// An event is resolved from window to unit, along links to the unit whose bindings apply, and then
// to the first binding with its number; RaiseEvent runs that routine. The answer travels through
// shared fields of the application, which RaiseEvent clears before the call and copies to the
// record after it. The lookup is not a pure query: on success it also records the event's window
// and control there. While the program is terminating it finds nothing, even for unknown windows.
Routine FindEventHandler(std::uint32_t window_id, std::uint32_t control_id, std::int32_t event) {
  Application& app = App();
  if (app.terminating_count > 0) return nullptr;

  WindowEntry* window = FindWindow(window_id);
  if (window == nullptr) ReportRuntimeError(text::kEventWindowNotFound);
  UnitEntry* unit = nullptr;
  if (control_id != 0) {
    unit = FindUnit(*window, control_id);
  } else if (!window->units.empty()) {
    unit = &window->units[0];
  }
  if (unit == nullptr) ReportRuntimeError(text::kEventUnitNotFound);

  // A unit may use the bindings of another unit of its type; follow such links, but never round
  // in a circle.
  for (std::size_t hops = 0; unit->record.link != 0 && hops < window->units.size(); ++hops) {
    UnitEntry* linked = FindUnit(*window, unit->record.link);
    // A link that leads nowhere, to itself or to another type ends the walk, and the unit reached
    // so far supplies the bindings.
    if (linked == nullptr || linked == unit || linked->record.type != unit->record.type) break;
    unit = linked;
  }

  const window::ControlType* type = window::FindControlType(unit->record.type);
  if (type == nullptr || (type->flags & (window::kWindowUnitFlag | 0x04)) == 0)
    ReportRuntimeError(text::kEventUnitInvalid);

  Routine routine = nullptr;
  for (const ResolvedBinding& binding : unit->bindings)
    if (binding.event == event) {
      routine = binding.routine;
      break;
    }
  if (routine == nullptr) return nullptr;

  app.event_window = window_id;
  // This names the unit that raised the event, not the linked one whose routine was found.
  app.event_control = control_id != 0 ? control_id : window->units[0].record.id;
  return routine;
}

void SetEventResult(std::uint32_t value) {
  Application& app = App();
  // The flag tells an answer of 0 from no answer; closing a window is refused only by the former.
  app.event_has_result = true;
  app.event_result = value;
}

int RaiseEvent(EventRecord& record) {
  Routine routine = FindEventHandler(record.window_id, record.control_id, record.event);
  if (routine == nullptr) return 0;
  Application& app = App();
  // An event raised inside a handler has an answer of its own; the outer handler's is kept.
  const bool outer_has_result = app.event_has_result;
  const std::uint32_t outer_result = app.event_result;
  app.event_has_result = false;
  app.event_result = 0;
  routine();
  // The answer must be copied out before the outer handler's values are put back over it.
  record.has_result = app.event_has_result;
  record.result = app.event_result;
  app.event_has_result = outer_has_result;
  app.event_result = outer_result;
  app.event_window = 0;
  return 1;
}

int RaiseEvent(std::uint32_t window_id, std::uint32_t control_id, std::int32_t event) {
  // The record is local, so a handler's answer is dropped; a caller that needs it passes its own
  // record.
  EventRecord record;
  record.window_id = window_id;
  record.control_id = control_id;
  record.event = event;
  return RaiseEvent(record);
}

}  // namespace frame
