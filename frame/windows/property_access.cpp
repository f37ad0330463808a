// ReadProperty and WriteProperty: finding the unit, the liveness rule, the shapes of the values,
// and the ContentChanged event of a written text.
#include "frame/windows/property_access.h"

#include "frame/process/messages.h"
#include "frame/process/runtime_error.h"
#include "frame/windows/events.h"
#include "frame/windows/property_shapes.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"
#include "window/control.h"
#include "window/unit_properties.h"

namespace frame {
namespace {

platform::Handle writing_text_of = 0;

// Holds the edit box whose text is being written, for as long as the write lasts.
class WritingText {
 public:
  explicit WritingText(platform::Handle edit) : previous_(writing_text_of) {
    writing_text_of = edit;
  }
  ~WritingText() { writing_text_of = previous_; }
  WritingText(const WritingText&) = delete;
  WritingText& operator=(const WritingText&) = delete;

 private:
  platform::Handle previous_;
};

// Identifiers of windows and units have both their low 24 bits and bits 24 to 27 set; no other
// number names anything, whatever a description holds.
bool CanName(std::uint32_t id) { return (id & 0x00FFFFFFu) != 0 && (id & 0x0F000000u) != 0; }

struct Target {
  WindowEntry* window = nullptr;
  UnitEntry* unit = nullptr;
  window::Control* live = nullptr;  // the unit's control while it is on screen
};

Target FindTarget(std::uint32_t window_id, std::uint32_t control_id, std::int32_t property) {
  Target target;
  target.window = CanName(window_id) ? FindWindow(window_id) : nullptr;
  if (target.window == nullptr) ReportRuntimeError(text::kAccessWindowNotLoaded);
  target.unit = CanName(control_id) ? FindUnit(*target.window, control_id) : nullptr;
  if (target.unit == nullptr) ReportRuntimeError(text::kAccessUnitNotFound);
  window::Control* control = target.unit->control.get();
  if (control != nullptr && platform::Current().IsAlive(control->handle())) target.live = control;
  // The common properties are kept in the unit record; the others exist only on screen.
  if (property >= window::kFirstOwnProperty && target.live == nullptr)
    ReportRuntimeError(text::kControlNotLive);
  return target;
}

}  // namespace

std::uint64_t ReadProperty(std::uint32_t window_id, std::uint32_t control_id, std::int32_t property,
                           std::int32_t element) {
  const Target target = FindTarget(window_id, control_id, property);
  const window::PropertyInfo* info = window::FindProperty(target.unit->record.type, property);
  if (info == nullptr) return 0;
  return PropertyResult(window::ReadUnitProperty(target.unit->record, target.live, *info, element));
}

void WriteProperty(std::uint32_t window_id, std::uint32_t control_id, std::int32_t property,
                   std::int32_t element, std::uint32_t low, std::uint32_t high) {
  const Target target = FindTarget(window_id, control_id, property);
  const window::PropertyInfo* info = window::FindProperty(target.unit->record.type, property);
  if (info == nullptr) return;
  window::PropertyValue value = PropertyArgument(info->kind, low, high);
  if (!info->changes_content || target.live == nullptr) {
    window::WriteUnitProperty(target.unit->record, target.live, *info, element, std::move(value));
    return;
  }
  {
    const WritingText writing(target.live->handle());
    window::WriteUnitProperty(target.unit->record, target.live, *info, element, std::move(value));
  }
  RaiseEvent(target.window->id, target.unit->record.id, event::kContentChanged);
}

bool WritingTextOf(platform::Handle edit) { return edit != 0 && edit == writing_text_of; }

}  // namespace frame
