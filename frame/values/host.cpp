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

}  // namespace

constinit ValueHost current_value_host{&Allocate, &Release, &Abort, &NoWindow, &NoBox};

void InstallValueHost(const ValueHost& host) { current_value_host = host; }

}  // namespace frame
