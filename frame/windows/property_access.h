// Control access: handlers name a unit by window and control identifier and a property by its
// number, and the frame reads or writes it. Failures are run-time errors; these never return then.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace frame {

// Numbers, choices, colours and true/false values come back in the low half; a text as the
// address of a new text block and a byte string as the address of a new byte block, each null
// when empty and the caller's to free with FreeMemory. A number the unit's type does not have
// reads as 0.
std::uint64_t ReadProperty(std::uint32_t window_id, std::uint32_t control_id, std::int32_t property,
                           std::int32_t element);

// The value in the same shapes; a written address is low | high << 32. What the frame keeps it
// copies. Writing a number the unit's type does not have does nothing. Writing an edit box's
// Content or SelText raises its ContentChanged once, after the text is in place.
void WriteProperty(std::uint32_t window_id, std::uint32_t control_id, std::int32_t property,
                   std::int32_t element, std::uint32_t low, std::uint32_t high);

// True while WriteProperty is changing this edit box's text: a change notice the platform sends
// meanwhile is the program's change, not the user's edit.
bool WritingTextOf(platform::Handle edit);

}  // namespace frame
