// A test program whose window description binds every event of the window and of its focusable
// controls to a routine that logs "<event> <unit>", so tests can read the order of events.
#pragma once

#include "frame/process/program_header.h"

namespace testing_support {

// The main window's description with every event bound; the rest of the header as TestHeader().
const frame::ProgramHeader& BoundHeader();

}  // namespace testing_support
