// The frame's one way of dealing with a fatal condition: one box, then the end of the process
// with exit code -1, without the program's exit routine.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

// The box text: the heading, a code line for a non-zero code, a message line for a non-empty
// message.
std::string ComposeRuntimeErrorText(const char* message, std::int32_t code);

[[noreturn]] void ReportRuntimeError(const char* message, std::int32_t code = 0);

}  // namespace frame
