// The program header: how the program describes itself to the frame.
#pragma once

#include "frame/program_header.h"

namespace program {

const frame::ProgramHeader& Header();

}  // namespace program
