// The builders by type code.
#include "window/builder.h"

#include "window/button.h"
#include "window/edit_box.h"
#include "window/identifiers.h"
#include "window/label.h"

namespace window {

std::unique_ptr<WindowUnit> BuildWindow(UnitRecord& record, const WindowPlacement& placement) {
  if (record.type != kTypeWindow) return nullptr;
  return WindowUnit::Build(record, placement);
}

std::unique_ptr<Control> BuildControl(UnitRecord& record, platform::Handle parent, int child_id) {
  switch (record.type) {
    case kTypeEditBox: return EditBox::Build(record, parent, child_id);
    case kTypeLabel: return Label::Build(record, parent, child_id);
    case kTypeButton: return Button::Build(record, parent, child_id);
    default: return nullptr;
  }
}

}  // namespace window
