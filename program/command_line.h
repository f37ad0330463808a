// What the command line asks for before the calculator starts: the help or the version, printed
// on the terminal (standard output) without a window. Every other argument is ignored: launchers
// pass files.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace program {

// The text to print for the first "--help" or "--version" among the arguments before a "--", or
// the empty text when the calculator should start.
std::string_view TerminalAnswer(int argc, const char* const* argv);

// Writes `answer` to standard output through `platform`, whose toolkit need not be set up; the
// exit status: 0, or 1 (with a line on standard error) when standard output cannot take it.
int PrintTerminalAnswer(platform::Platform& platform, std::string_view answer);

}  // namespace program
