// bmi.exe without its window description, for the end-to-end test of the run-time error path:
// the start-up window cannot be loaded, so the program shows the error box and ends with -1.
#include "frame/process/start.h"
#include "platform/win32/win32_platform.h"
#include "program/header.h"
#include "program/routines.h"

int main() {
  platform::Install(platform::win32::CreatePlatform());
  static frame::ProgramHeader header = program::Header();
  header.window_data = nullptr;
  header.window_size = 0;
  frame::StartProgram(header, &program::Entry);
}
