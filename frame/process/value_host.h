// The frame's side of what the values and the commands need: the platform's process heap, the
// run-time error when it refuses a block, and the platform's message box owned by a loaded window.
#pragma once

namespace frame {

// Installed at every start of a program (NewApplication); a test of the commands that runs no
// program installs it itself to see the platform's heap.
void InstallFrameValueHost();

}  // namespace frame
