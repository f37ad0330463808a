// The program entry and the three routines that have nothing to do.
#include "program/routines.h"

#include "frame/process/floating_point.h"
#include "frame/process/frame_help.h"
#include "frame/process/services.h"
#include "program/identifiers.h"

namespace program {

int Entry() {
  const frame::ServiceTable& services = frame::Services();
  services.FrameHelp(frame::help::kInitProgram, nullptr);
  frame::ResetFloatingPoint();
  GlobalInitialisation();
  services.FrameHelp(frame::help::kRegisterExitRoutine, &ExitRoutine);
  services.LoadStartWindow(kMainWindow);
  services.RunMessageLoop();
  return 0;
}

void GlobalInitialisation() {}
void ExitRoutine() {}
void CreatedHandler() {}

}  // namespace program
