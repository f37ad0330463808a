// The program header: how the program describes itself to the frame.
#pragma once

#include "frame/process/program_header.h"

namespace program {

const frame::ProgramHeader& Header();

}  // namespace program
