// The one platform the process runs on.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/platform.h"

namespace platform {

constinit Platform* detail::installed = nullptr;

namespace {
// The owner of the installed platform, never destroyed: the process ends through ExitProcess,
// and when the toolkit ends it with exit() itself (its display connection broke) the platform's
// widgets must not be touched after the toolkit's own state is gone, as destructors of statics
// would.
std::unique_ptr<Platform>& Slot() {
  static auto* platform = new std::unique_ptr<Platform>();
  return *platform;
}
}  // namespace

void detail::NoPlatformInstalled() {
  std::fputs("bmi: no platform installed\n", stderr);
  std::abort();
}

void Install(std::unique_ptr<Platform> platform) {
  // The new one is current while the old one goes, as it was before.
  detail::installed = platform.get();
  Slot() = std::move(platform);
}

void ExitProcess(int exit_code) {
  Current().ExitProcess(exit_code);
  std::abort();  // a backend's ExitProcess does not come back
}

std::unique_ptr<Platform> Uninstall() {
  detail::installed = nullptr;
  return std::move(Slot());
}

}  // namespace platform
