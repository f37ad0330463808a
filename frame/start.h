// The frame's process start: it prepares the frame record, calls the program entry, and ends the
// process in order when the entry returns.
#pragma once

#include "frame/program_header.h"

namespace frame {

[[noreturn]] void StartProgram(const ProgramHeader& header, ProgramEntry entry);

}  // namespace frame
