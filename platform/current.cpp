// The one platform the process runs on.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/platform.h"

namespace platform {

constinit Platform* detail::installed = nullptr;

namespace {
// Owns the installed platform; what Current() reads follows it, also at the process's end.
struct Owner {
  std::unique_ptr<Platform> platform;
  ~Owner() {
    platform.reset();
    detail::installed = nullptr;
  }
};
Owner& Slot() {
  static Owner owner;
  return owner;
}
}  // namespace

void detail::NoPlatformInstalled() {
  std::fputs("bmi: no platform installed\n", stderr);
  std::abort();
}

void Install(std::unique_ptr<Platform> platform) {
  // The new one is current while the old one goes, as it was before.
  detail::installed = platform.get();
  Slot().platform = std::move(platform);
}

void ExitProcess(int exit_code) {
  Current().ExitProcess(exit_code);
  std::abort();  // a backend's ExitProcess does not come back
}

std::unique_ptr<Platform> Uninstall() {
  detail::installed = nullptr;
  return std::move(Slot().platform);
}

}  // namespace platform
