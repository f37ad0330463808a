// The frame's process start: it prepares the frame record, calls the program entry, and ends the
// process in order when the entry returns.
#pragma once

#include "frame/process/program_header.h"

namespace frame {

[[noreturn]] void StartProgram(const ProgramHeader& header, ProgramEntry entry);

// All of StartProgram but the end of the process: a fresh frame record, the entry, then
// CleanUpFrame(0); the entry's result. Tests run the program inside their own process with it.
int RunProgram(const ProgramHeader& header, ProgramEntry entry);

}  // namespace frame
