// The one way to a unit's properties by number.
#include "window/unit_properties.h"

#include <algorithm>

#include "window/common_properties.h"

namespace window {
namespace {

// An element index other than -1 picks one attribute of a font. Which number names which
// attribute is not settled for this program, so such an access is one to a value the unit does
// not have, rather than a guess; every other kind ignores the index.
bool Addressable(const PropertyInfo& info, std::int32_t element) {
  return info.kind != PropertyKind::kFont || element == kWholeValue;
}

}  // namespace

std::optional<PropertyValue> ReadUnitProperty(const UnitRecord& record, Control* live,
                                              const PropertyInfo& info, std::int32_t element) {
  if (!Addressable(info, element)) return std::nullopt;
  if (info.number < kFirstOwnProperty) return ReadCommonProperty(record, live, info.number);
  if (live == nullptr) return std::nullopt;
  return live->ReadOwn(info.number);
}

void WriteUnitProperty(UnitRecord& record, Control* live, const PropertyInfo& info,
                       std::int32_t element, PropertyValue value) {
  if (!Addressable(info, element)) return;
  if (info.kind == PropertyKind::kInteger || info.kind == PropertyKind::kChoice)
    value = std::clamp(IntegerOf(value), info.low, info.high);
  if (info.kind == PropertyKind::kBool) value = static_cast<std::int32_t>(BoolOf(value));
  if (info.number < kFirstOwnProperty) return WriteCommonProperty(record, live, info.number, value);
  if (live != nullptr) live->WriteOwn(info.number, value);
}

}  // namespace window
