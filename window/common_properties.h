// The common properties 0 to 7 of every unit: they live in the unit record, and while the unit is
// on screen its control is read from and changed as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "window/control.h"
#include "window/description.h"
#include "window/property_info.h"

namespace window {

constexpr PropertyInfo CommonProperty(std::int32_t number, std::string_view name, Shape shape) {
  return {number, name, shape.kind, shape.low, shape.high, false, 0, Live::kOwn, 0};
}

// Every unit type has them, numbered 0 to 7.
inline constexpr PropertyInfo kCommonProperties[kFirstOwnProperty] = {
    CommonProperty(0, "Left", shape::Integer()),  CommonProperty(1, "Top", shape::Integer()),
    CommonProperty(2, "Width", shape::Integer()), CommonProperty(3, "Height", shape::Integer()),
    CommonProperty(4, "Tag", shape::Text()),      CommonProperty(5, "Visible", shape::Bool()),
    CommonProperty(6, "Disabled", shape::Bool()), CommonProperty(7, "MousePointer", shape::Bytes()),
};

consteval std::int32_t CommonNumber(std::string_view name) {
  for (const PropertyInfo& info : kCommonProperties)
    if (info.name == name) return info.number;
  throw "no common property of that name";
}

// The limits of a written position and size; a stored one beyond them is not built at all.
inline constexpr std::int32_t kPositionLimit = 32627;
inline constexpr std::int32_t kSizeLimit = 32627;

// `live` is the unit's control when it is on screen, else null.
std::optional<PropertyValue> ReadCommonProperty(const UnitRecord& record, Control* live,
                                                std::int32_t number);
void WriteCommonProperty(UnitRecord& record, Control* live, std::int32_t number,
                         const PropertyValue& value);

}  // namespace window
