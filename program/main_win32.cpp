// The calculator on Windows: the Win32 window system under the frame, and the program's header
// and entry.
#include "frame/process/start.h"
#include "platform/win32/win32_platform.h"
#include "program/header.h"
#include "program/routines.h"

int main() {
  platform::Install(platform::win32::CreatePlatform());
  frame::StartProgram(program::Header(), &program::Entry);
}
