// The end of the program: CleanUpFrame releases the frame in a fixed order, ExitProgram ends the
// process after it.
#pragma once

namespace frame {

void CleanUpFrame(int exit_code);
[[noreturn]] void ExitProgram(int exit_code);

}  // namespace frame
