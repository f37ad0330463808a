// The builders by type code.
#include "window/builder.h"

#include "window/control_types.h"

namespace window {

std::unique_ptr<WindowUnit> BuildWindow(UnitRecord& record, const WindowPlacement& placement) {
  if (record.type != kTypeWindow) return nullptr;
  return WindowUnit::Build(record, placement);
}

std::unique_ptr<Control> BuildControl(UnitRecord& record, platform::Handle parent, int child_id) {
  const ControlType* type = FindControlType(record.type);
  if (type == nullptr || type->build == nullptr) return nullptr;
  return type->build(record, parent, child_id);
}

}  // namespace window
