// CleanUpFrame and ExitProgram.
#include "frame/process/shutdown.h"

#include "frame/process/application.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"

namespace frame {

void CleanUpFrame(int exit_code) {
  Application& app = App();
  platform::Platform& platform = platform::Current();
  ++app.terminating_count;  // events are no longer handled from here on

  // Only the main thread cleans up; another thread hands the request over and ends the process.
  if (app.main_thread != 0 && platform.CurrentThreadId() != app.main_thread) {
    if (app.owner_window != 0) platform.SendExitRequest(app.owner_window, exit_code);
    if (!app.cleanup_running) platform::ExitProcess(exit_code);
    return;
  }
  if (app.cleanup_running) return;
  app.cleanup_running = true;

  app.idle_armed = false;
  platform.SetListener(nullptr);
  ReleaseWindowTable();

  for (Routine routine : app.exit_routines) routine();
  app.exit_routines.clear();

  if (app.header != nullptr)
    for (const ControlLibrary& library : app.header->control_libraries)
      if (library.program_ending != nullptr) library.program_ending();
  if (app.large_icon != 0) platform.DestroyIcon(app.large_icon);
  if (app.small_icon != 0) platform.DestroyIcon(app.small_icon);
  app.large_icon = app.small_icon = 0;
  if (app.owner_window != 0) platform.Destroy(app.owner_window);
  app.owner_window = 0;
  if (app.toolkit_initialized_by_frame) platform.ShutdownToolkit();
  app.toolkit_initialized_by_frame = false;
}

void ExitProgram(int exit_code) {
  CleanUpFrame(exit_code);
  platform::ExitProcess(exit_code);
}

}  // namespace frame
