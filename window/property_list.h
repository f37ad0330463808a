// Which property numbers each unit type has, and of which kind: the common properties 0 to 7 of
// every type (common_properties.h), then each type's own from 8 on, as its table declares them.
#pragma once

#include <cstdint>

#include "window/property_info.h"

namespace window {

// Null for a number that the type does not serve (or a type that is none of the four).
const PropertyInfo* FindProperty(std::uint32_t type, std::int32_t number);

}  // namespace window
