// Records the largest single allocation made while a watch is alive, so that a test can show
// that no count or length read from outside bytes sizes an allocation beyond what they hold.
// While it is alive, a request above 64 MiB throws std::bad_alloc.
#pragma once

#include <cstddef>

namespace window {

class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;

  std::size_t largest() const;
};

}  // namespace window
