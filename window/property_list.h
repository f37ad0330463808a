// Which property numbers each unit type has, and of which kind: the common properties 0 to 7 of
// every type, then each type's own from 8 on.
#pragma once

#include <cstdint>

#include "window/property_value.h"

namespace window {

inline constexpr std::int32_t kFirstOwnProperty = 8;

struct PropertyInfo {
  std::int32_t number;
  PropertyKind kind;
  std::int32_t top = 0;  // the highest value of a choice
  // Writing it changes an edit box's text, so the frame raises ContentChanged afterwards.
  bool changes_content = false;
};

// Null for a number that the type does not have (or a type that is none of the four).
const PropertyInfo* FindProperty(std::uint32_t type, std::int32_t number);

}  // namespace window
