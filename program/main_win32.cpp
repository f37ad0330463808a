// The calculator on Windows: the answers on the terminal first (the console of the program that
// started it, or the file or pipe its output goes to), then the Win32 window system under the
// frame, and the program's header and entry.
#include "frame/process/start.h"
#include "platform/win32/win32_platform.h"
#include "program/command_line.h"
#include "program/header.h"
#include "program/routines.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Platform> platform = platform::win32::CreatePlatform();
  // Before any window class or OLE is set up: the answer needs neither.
  if (const auto answer = program::TerminalAnswer(argc, argv); !answer.empty())
    return program::PrintTerminalAnswer(*platform, answer);
  platform::Install(std::move(platform));
  frame::StartProgram(program::Header(), &program::Entry);
}
