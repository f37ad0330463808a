// The program entry and the three routines that have nothing to do.
#include "program/routines.h"

#include "frame/floating_point.h"
#include "frame/frame_help.h"
#include "frame/load_window.h"
#include "frame/message_loop.h"
#include "program/identifiers.h"

namespace program {

int Entry() {
  frame::FrameHelp(frame::help::kInitProgram);
  frame::ResetFloatingPoint();
  GlobalInitialisation();
  frame::FrameHelp(frame::help::kRegisterExitRoutine, &ExitRoutine);
  frame::LoadStartWindow(kStartWindow);
  frame::RunMessageLoop();
  return 0;
}

void GlobalInitialisation() {}
void ExitRoutine() {}
void CreatedHandler() {}

}  // namespace program
