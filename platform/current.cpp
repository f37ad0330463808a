// The one platform the process runs on.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/platform.h"

namespace platform {
namespace {
// Never destroyed: the process ends through ExitProcess, and when the toolkit ends it with exit()
// itself (its display connection broke) the platform's widgets must not be touched after the
// toolkit's own state is gone, as destructors of statics would.
std::unique_ptr<Platform>& Slot() {
  static auto* platform = new std::unique_ptr<Platform>();
  return *platform;
}
}  // namespace

Platform& Current() {
  if (!Slot()) {
    std::fputs("bmi: no platform installed\n", stderr);
    std::abort();
  }
  return *Slot();
}

void Install(std::unique_ptr<Platform> platform) { Slot() = std::move(platform); }

void ExitProcess(int exit_code) {
  Current().ExitProcess(exit_code);
  std::abort();  // a backend's ExitProcess does not come back
}

std::unique_ptr<Platform> Uninstall() { return std::move(Slot()); }

}  // namespace platform
