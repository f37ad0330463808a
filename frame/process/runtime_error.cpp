// The run-time error report.
#include "frame/process/runtime_error.h"

#include "frame/process/application.h"
#include "frame/process/messages.h"
#include "frame/process/shutdown.h"
#include "platform/platform.h"

namespace frame {

std::string ComposeRuntimeErrorText(const char* message, std::int32_t code) {
  std::string text = text::kErrorHeading;
  if (code != 0) {
    text += text::kErrorCodeLabel;
    text += std::to_string(code);
    text += "\r\n\r\n";
  }
  if (message != nullptr && *message != '\0') {
    text += text::kErrorMessageLabel;
    text += message;
    text += "\r\n";
  }
  return text;
}

void ReportRuntimeError(const char* message, std::int32_t code) {
  Application& app = App();
  ++app.terminating_count;  // from here on no event reaches a handler
  const std::string text = ComposeRuntimeErrorText(message, code);
  platform::Platform& platform = platform::Current();
  // An error before the toolkit is up still gets its box.
  if (platform.InitializeToolkit()) app.toolkit_initialized_by_frame = true;
  // No owner and not task-modal: the windows stay enabled, their events are dropped.
  platform.ShowMessageBox(0, text.c_str(), text::kErrorCaption, platform::box::kIconError);
  app.exit_routines.clear();
  ExitProgram(-1);
}

}  // namespace frame
