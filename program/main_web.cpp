// The calculator in a browser: the page's own elements under the frame, and the program's header
// and entry. The page starts it once bmi.wasm is loaded; it ends when its main window is closed.
#include <memory>

#include "frame/process/start.h"
#include "platform/web/web_platform.h"
#include "program/header.h"
#include "program/routines.h"

int main() {
  platform::Install(std::make_unique<platform::web::WebPlatform>());
  frame::StartProgram(program::Header(), &program::Entry);
}
