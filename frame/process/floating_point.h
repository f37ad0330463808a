// The floating-point state the program runs its handlers in.
#pragma once

#include <cstdint>

namespace frame {

// On x86 the x87 unit is reset to its initial state: 64-bit significand, round to nearest, every
// exception masked (control word 0x037F). The program's arithmetic does not depend on it: the
// steps that need a 64-bit significand use frame::Extended, which is the same on every processor.
void ResetFloatingPoint();

// The x87 control word, or 0 where there is no x87 unit.
std::uint16_t FloatingPointControlWord();

}  // namespace frame
