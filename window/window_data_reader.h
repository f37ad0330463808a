// Reads the stored window data (every window description of the program) from its block.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "window/description.h"

namespace window {

// The block's layout, all integers little-endian:
//   window table: byte length (8 per window), the window identifiers, one slot per window (the
//     stored value is ignored);
//   per window: two words, two length-prefixed texts, the unit count, the byte length of the
//     unit area, the unit identifiers, one offset per unit into the unit area, then the unit area;
//   the unit area: each unit as a 32-bit byte length and that many bytes, found by its offset;
//     the units lie in it in their order, without overlap;
//   per unit: type, link, four reserved words, name and comment (zero-terminated), a run-time
//     slot, left, top, width, height, a run-time slot, container, child count and identifiers,
//     length-prefixed pointer bytes, tag (zero-terminated), a reserved word, flags, tab order,
//     binding count and (event, routine offset) pairs, five reserved words, and the property
//     record up to the end of the unit.
// Reserved words and run-time slots are 0 in the store and ignored here.
//
// Null when the block cannot be read: a length, count or offset that what is left cannot hold,
// a unit that ends inside its fixed fields, a window without its own unit, or bytes after the
// last window. The property records are not looked into; their decoders judge them.
std::optional<std::vector<WindowDescription>> ReadWindowData(std::span<const std::uint8_t> block);

}  // namespace window
