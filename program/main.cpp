// The calculator: the answers on the terminal first, then the Qt window system under the frame,
// and the program's header and entry.
#include "frame/process/start.h"
#include "platform/qt/qt_platform.h"
#include "program/command_line.h"
#include "program/header.h"
#include "program/routines.h"

int main(int argc, char** argv) {
  std::unique_ptr<platform::Platform> platform = platform::qt::CreatePlatform(argc, argv);
  // Before the toolkit starts, so that --help and --version need no display.
  if (const auto answer = program::TerminalAnswer(argc, argv); !answer.empty())
    return program::PrintTerminalAnswer(*platform, answer);
  platform::Install(std::move(platform));
  frame::StartProgram(program::Header(), &program::Entry);
}
