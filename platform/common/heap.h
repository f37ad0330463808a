// The process heap behind the frame's memory services. It counts what is outstanding, and tests
// can make it refuse blocks, so that running out of memory is a path that gets exercised.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

class Heap {
 public:
  void* Allocate(std::size_t size);
  void Free(void* block);

  // Blocks given and not yet freed.
  std::size_t Outstanding() const { return outstanding_; }
  std::uint64_t Allocations() const { return allocations_; }

  // From the `count`-th later request on (0: the next one), every request fails. Negative: none.
  void FailFrom(std::int64_t count) { fail_from_ = count < 0 ? -1 : count; }

 private:
  std::size_t outstanding_ = 0;
  std::uint64_t allocations_ = 0;
  std::int64_t fail_from_ = -1;
};

}  // namespace platform
