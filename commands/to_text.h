// The core command ToText: any typed value to a new text, or no text.
#pragma once

#include <cstdint>

#include "frame/values/typed_value.h"

namespace commands {

// Reads the first argument and writes into the result slot the address of a new text from
// frame::MakeText (owned by the caller, released with frame::FreeMemory), or leaves it 0 when
// the text would be empty. Numbers, bool and date-time values as FormatValueText forms them;
// a text is copied; a bytes value and an array of a number type give their raw bytes up to the
// first zero byte; every other type gives no text.
void ToText(frame::TypedValue* result, std::int32_t count, const frame::TypedValue* args);

}  // namespace commands
