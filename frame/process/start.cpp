// The process start.
#include "frame/process/start.h"

#include "frame/process/application.h"
#include "frame/process/frame_help.h"
#include "frame/process/shutdown.h"
#include "platform/platform.h"

namespace frame {

int RunProgram(const ProgramHeader& header, ProgramEntry entry) {
  NewApplication();
  Application& app = App();
  app.header = &header;
  // Critical-error and open-file boxes do not exist here; the directory with its slash is known
  // before the entry runs.
  app.program_directory_slash =
      SplitProgramPath(platform::Current().ProgramFileName()).DirectoryWithSlash();
  const int result = entry();
  CleanUpFrame(0);
  return result;
}

void StartProgram(const ProgramHeader& header, ProgramEntry entry) {
  platform::ExitProcess(RunProgram(header, entry));
}

}  // namespace frame
