// The process heap: the C library's allocator with counting and failure injection.
#include "platform/common/heap.h"

#include <cstdlib>

namespace platform {

void* Heap::Allocate(std::size_t size) {
  if (fail_from_ == 0) return nullptr;
  if (fail_from_ > 0) --fail_from_;
  // A zero-byte request still gets a block of its own, as a process heap gives.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) {
    ++outstanding_;
    ++allocations_;
  }
  return block;
}

void Heap::Free(void* block) {
  if (block == nullptr) return;
  --outstanding_;
  std::free(block);
}

}  // namespace platform
