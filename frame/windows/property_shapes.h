// The shapes in which property values cross ReadProperty and WriteProperty: a number in the low
// half, a double in both halves, a text or a byte string as the address of a block.
#pragma once

#include <cstdint>
#include <optional>

#include "window/property_value.h"

namespace frame {

// The 64-bit result for a value read. A text becomes a new text block (null when empty), a byte
// string a new byte block (null when empty); both belong to the caller. No value gives 0.
std::uint64_t PropertyResult(const std::optional<window::PropertyValue>& value);

// The value that the two halves of a written argument carry for a property of `kind`. A text or a
// byte block at that address is copied; it stays the caller's. Null is the empty text or string.
window::PropertyValue PropertyArgument(window::PropertyKind kind, std::uint32_t low,
                                       std::uint32_t high);

}  // namespace frame
