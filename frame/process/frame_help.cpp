// FrameHelp, InitProgram and the exit-routine list.
#include "frame/process/frame_help.h"

#include <algorithm>
#include <cstdlib>

#include "frame/process/application.h"
#include "frame/process/messages.h"
#include "frame/process/runtime_error.h"
#include "frame/values/memory.h"
#include "frame/windows/platform_events.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"

namespace frame {
namespace {

// The images of an icon resource nearest in size to `size`.
const platform::IconImage* IconOfSize(std::span<const platform::IconImage> images, int size) {
  const platform::IconImage* best = nullptr;
  for (const platform::IconImage& image : images)
    if (best == nullptr || std::abs(image.width - size) < std::abs(best->width - size))
      best = &image;
  return best;
}

}  // namespace

ProgramPath SplitProgramPath(const std::string& full_name) {
  // '/' never occurs inside a multi-byte character, in UTF-8 or GBK, so a byte search is safe.
  const std::size_t slash = full_name.rfind('/');
  if (slash == std::string::npos) return {"", full_name};
  // The root directory keeps its slash: "/bmi" lives in "/", not in "".
  return {slash == 0 ? "/" : full_name.substr(0, slash), full_name.substr(slash + 1)};
}

void FrameHelp(std::int32_t code, Routine routine) {
  switch (code) {
    case help::kInitProgram:
      InitProgram();
      break;
    case help::kRegisterExitRoutine:
      RegisterExitRoutine(routine);
      break;
    default:
      break;  // helpers this program does not call
  }
}

void RegisterExitRoutine(Routine routine) {
  std::vector<Routine>& list = App().exit_routines;
  if (routine != nullptr && std::find(list.begin(), list.end(), routine) == list.end())
    list.push_back(routine);
}

void InitProgram() {
  Application& app = App();
  platform::Platform& platform = platform::Current();
  const ProgramHeader& header = *app.header;

  app.heap_taken = true;
  app.version = header.version;
  app.reserved = header.reserved;
  app.flags = header.flags;

  if (!app.toolkit_initialized_by_frame && platform.InitializeToolkit())
    app.toolkit_initialized_by_frame = true;
  platform.SetListener(&PlatformEvents());

  const ProgramPath path = SplitProgramPath(platform.ProgramFileName());
  app.program_directory = path.directory;
  app.program_file_name = path.file_name;
  app.program_directory_slash = path.DirectoryWithSlash();
  platform.SetCurrentDirectory(app.program_directory);  // a failure is ignored

  if (app.version != 0) app.owner_window = platform.CreateOwnerWindow();
  app.main_thread = platform.CurrentThreadId();
  SetConstantBlock(header.constant_data, header.constant_size);

  // The program's icon, once, at the two sizes every window without its own icon gets.
  if (const platform::IconImage* large = IconOfSize(header.default_icon, 32))
    app.large_icon = platform.CreateIcon(*large);
  if (const platform::IconImage* small = IconOfSize(header.default_icon, 16))
    app.small_icon = platform.CreateIcon(*small);

  if (header.window_size > 0) {
    if (header.window_data == nullptr || !LoadWindowTable({header.window_data, header.window_size}))
      ReportRuntimeError(text::kWindowDataUnreadable);
  }
  ResolveBindings(header.handlers);
}

}  // namespace frame
