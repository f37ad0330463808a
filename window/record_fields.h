// The field kinds of the property records, read and written alike: every number, colour, choice
// and true/false value is 32 bits; texts and byte strings are a 32-bit length and the bytes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "window/byte_cursor.h"
#include "window/byte_writer.h"

namespace window {

// The colour value that stands for the system default (drawn in the button-face colour).
inline constexpr std::uint32_t kSystemDefaultColor = 0xFF000000;

inline bool ReadBool(ByteCursor& in) { return in.U32() != 0; }
inline void WriteBool(ByteWriter& out, bool value) { out.U32(value ? 1u : 0u); }

// A stored choice outside 0..top is clamped as a written one is, so that no consumer ever sees
// a value its type does not have.
inline std::int32_t ReadChoice(ByteCursor& in, std::int32_t top) {
  return std::clamp(in.I32(), 0, top);
}

}  // namespace window
