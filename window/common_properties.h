// The common properties 0 to 7 of every unit: they live in the unit record, and while the unit is
// on screen its control is read from and changed as well.
#pragma once

#include <cstdint>
#include <optional>

#include "window/control.h"
#include "window/description.h"
#include "window/property_value.h"

namespace window {

// The limits of a written position and size; a stored one beyond them is not built at all.
inline constexpr std::int32_t kPositionLimit = 32627;
inline constexpr std::int32_t kSizeLimit = 32627;

// `live` is the unit's control when it is on screen, else null.
std::optional<PropertyValue> ReadCommonProperty(const UnitRecord& record, Control* live,
                                                std::int32_t number);
void WriteCommonProperty(UnitRecord& record, Control* live, std::int32_t number,
                         const PropertyValue& value);

}  // namespace window
