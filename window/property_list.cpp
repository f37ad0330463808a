// The property lists of every unit type: the common ones, then the type's table.
#include "window/property_list.h"

#include "window/common_properties.h"
#include "window/control_types.h"

namespace window {

const PropertyInfo* FindProperty(std::uint32_t type, std::int32_t number) {
  const ControlType* control_type = FindControlType(type);
  if (control_type == nullptr) return nullptr;
  if (number >= 0 && number < kFirstOwnProperty) return &kCommonProperties[number];
  return control_type->find_property(number);
}

}  // namespace window
