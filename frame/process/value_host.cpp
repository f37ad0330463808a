// The values' host of a running frame.
#include "frame/process/value_host.h"

#include <cstdio>
#include <cstring>

#include "frame/process/messages.h"
#include "frame/process/runtime_error.h"
#include "frame/values/host.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"

namespace frame {
namespace {

// Here and in the functions below the platform is looked up at each call, not kept from the time
// of installation.
void* Allocate(std::size_t size) { return platform::Current().HeapAllocate(size); }

void Release(void* block) { platform::Current().HeapFree(block); }

[[noreturn]] void Refused(std::size_t size) {
  // Formed in a fixed buffer: the heap has just refused a block.
  const char* format = text::kAllocationFailed;
  // The size is a size_t, which %d cannot take, so the text is split around its two-character %d
  // and the number printed with %zu in between; the text must contain that mark.
  const char* mark = std::strstr(format, "%d");
  char message[100];
  std::snprintf(message, sizeof message, "%.*s%zu%s", static_cast<int>(mark - format), format, size,
                mark + 2);
  ReportRuntimeError(message, 0);
}

// Gives 0, which as a message box owner means no owner, for an unknown id, an unloaded window or a
// handle no longer alive.
std::uint32_t WindowHandle(std::uint32_t window_id) {
  const WindowEntry* window = FindWindow(window_id);
  if (window == nullptr || !window->loaded) return 0;
  const platform::Handle handle = window->handle();
  return platform::Current().IsAlive(handle) ? handle : 0;
}

int ShowMessageBox(std::uint32_t owner, const char* text, const char* caption,
                   std::uint32_t flags) {
  return platform::Current().ShowMessageBox(owner, text, caption, flags);
}

}  // namespace

void InstallFrameValueHost() {
  InstallValueHost({&Allocate, &Release, &Refused, &WindowHandle, &ShowMessageBox});
}

}  // namespace frame
