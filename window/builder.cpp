// The builders by type code.
#include "window/builder.h"

#include "window/common_properties.h"
#include "window/control_types.h"

namespace window {
namespace {

// A unit is built only where the program itself could put it: its stored position and size within
// the range a written one is held to, which keeps each of them a 16-bit window coordinate. A
// value beyond comes from a damaged description; built, it would have the toolkit allocate for a
// window of millions of pixels.
bool InWritableRange(const UnitRecord& r) {
  auto within = [](std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
  };
  return within(r.left, -kPositionLimit, kPositionLimit) &&
         within(r.top, -kPositionLimit, kPositionLimit) && within(r.width, 0, kSizeLimit) &&
         within(r.height, 0, kSizeLimit);
}

}  // namespace

std::unique_ptr<WindowUnit> BuildWindow(UnitRecord& record, const WindowPlacement& placement) {
  if (record.type != kTypeWindow || !InWritableRange(record)) return nullptr;
  return WindowUnit::Build(record, placement);
}

std::unique_ptr<Control> BuildControl(UnitRecord& record, platform::Handle parent, int child_id) {
  const ControlType* type = FindControlType(record.type);
  if (type == nullptr || type->build == nullptr || !InWritableRange(record)) return nullptr;
  return type->build(record, parent, child_id);
}

}  // namespace window
