// The core command MessageBox: a modal box with a message of any type, and the button that
// closed it.
#pragma once

#include <cstdint>

#include "frame/values/typed_value.h"

namespace commands {

// Parameters: message (any type), flags (the low 32 bits, whatever the type), caption (text;
// omitted: "信息："), owner (a `window` or an integer handle; read only when count >= 4).
// The box is task-modal unless the flags ask for a system-modal one. Writes the button number
// (OK 0, Cancel 1, Abort 2, Retry 3, Ignore 4, Yes 5, No 6; 0 when no box could be shown) into
// the low 4 bytes of the result slot. Allocates nothing.
void MessageBox(frame::TypedValue* result, std::int32_t count, const frame::TypedValue* args);

// The flags the box gets: 0x2000 (task-modal) is added arithmetically unless 0x1000 is set.
std::uint32_t MessageBoxFlags(std::uint32_t flags);

// The button number of a platform answer.
std::int32_t ButtonNumber(int answer);

}  // namespace commands
