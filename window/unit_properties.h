// Reading and writing any property of a unit by number: the common ones from the unit record (and
// the control while it is on screen), the type's own ones from its control.
#pragma once

#include <cstdint>
#include <optional>

#include "window/control.h"
#include "window/description.h"
#include "window/property_list.h"

namespace window {

// The element index that addresses the whole value.
inline constexpr std::int32_t kWholeValue = -1;

// `info` comes from FindProperty for the record's type. `live` is the unit's control while it is
// on screen, else null; the type's own properties (8 on) need it, and without it read as null.
// Null: the value is a number the unit does not have (a caller reads it as 0).
std::optional<PropertyValue> ReadUnitProperty(const UnitRecord& record, Control* live,
                                              const PropertyInfo& info, std::int32_t element);
// Brings `value` into the property's range first: a number clamped to its row's range (a choice
// to 0..top), a true/false value to 1 or 0.
void WriteUnitProperty(UnitRecord& record, Control* live, const PropertyInfo& info,
                       std::int32_t element, PropertyValue value);

}  // namespace window
