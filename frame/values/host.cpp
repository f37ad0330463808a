// The host of the values, and the one they have until a frame installs its own.
#include "frame/values/host.h"

#include <cstdio>
#include <cstdlib>

namespace frame {
namespace {

void* Allocate(std::size_t size) { return std::malloc(size); }

void Release(void* block) { std::free(block); }

void Abort(std::size_t size) {
  std::fprintf(stderr, "bmi: no block of %zu bytes\n", size);
  std::abort();
}

std::uint32_t NoWindow(std::uint32_t /*window_id*/) { return 0; }

int NoBox(std::uint32_t, const char*, const char*, std::uint32_t) { return 0; }

ValueHost& Slot() {
  static ValueHost host{&Allocate, &Release, &Abort, &NoWindow, &NoBox};
  return host;
}

}  // namespace

void InstallValueHost(const ValueHost& host) { Slot() = host; }

const ValueHost& Host() { return Slot(); }

}  // namespace frame
