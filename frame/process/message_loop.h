// The message loop of the one thread.
#pragma once

namespace frame {

// Returns when the program is to end: at once when no loaded window lives.
void RunMessageLoop();

}  // namespace frame
