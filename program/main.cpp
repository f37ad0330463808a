// The calculator: the Qt window system under the frame, and the program's header and entry.
#include "frame/process/start.h"
#include "platform/qt/qt_platform.h"
#include "program/header.h"
#include "program/routines.h"

int main(int argc, char** argv) {
  platform::Install(platform::qt::CreatePlatform(argc, argv));
  frame::StartProgram(program::Header(), &program::Entry);
}
