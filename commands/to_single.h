// The core command ToSingle: one typed value of any type to a single-precision number.
#pragma once

#include <cstdint>

#include "frame/values/typed_value.h"

namespace commands {

// Reads the first argument only (the count is not consulted) and writes the single's bits into
// the low 4 bytes of the result slot, nothing else. Types it does not convert give +0; it never
// fails and allocates nothing.
void ToSingle(frame::TypedValue* result, std::int32_t count,
              const frame::TypedValue* args) noexcept;

}  // namespace commands
