// The text of a number, bool or date-time typed value, formed without allocating: the one
// formatter behind ToText and the messages of MessageBox.
#pragma once

#include <cstddef>

#include "frame/values/typed_value.h"

namespace commands {

// Every text FormatValueText makes fits this buffer with room to spare.
inline constexpr std::size_t kValueTextBuffer = 100;

// Writes the text of v into buffer (kValueTextBuffer bytes), zero-terminated, and returns its
// length without the zero. The type codes, exactly (the array flag is not stripped):
//   byte "%u"; short, integer, long "%d"; single: six-digit rounding, then the general-number
//   layout with 6 digits; double: the layout with 13 digits; bool "真" or "假" (GBK);
//   date-time: the date-time text.
// Any other code (text, bytes, arrays, routine, unit types, omitted) gives the empty text, 0.
std::size_t FormatValueText(const frame::TypedValue& v, char* buffer);

}  // namespace commands
