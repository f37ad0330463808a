// The process heap behind the frame's memory services. It counts what is outstanding, and tests
// can make it refuse blocks, so that running out of memory is a path that gets exercised.
//
// Small blocks, the texts a handler reads and writes, come from free lists of a few sizes, carved
// from chunks that stay for the life of the process and are shared by every heap (a block given
// by one and released through another is still a block of the right size); larger ones come from
// the C library. Every block carries a header that says which and whether it is given out, so
// that a block released twice, or an address the heap never gave, ends the process at once
// instead of corrupting a free list.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Under the address sanitizer every block comes from the C library, whose checks (reads past a
// block's end, use after release) see each block on its own; the free lists would hide them.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapFreeLists = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kHeapFreeLists = false;
#else
inline constexpr bool kHeapFreeLists = true;
#endif
#else
inline constexpr bool kHeapFreeLists = true;
#endif

class Heap {
 public:
  // Null when the block cannot be had. Blocks are aligned to 16 bytes.
  void* Allocate(std::size_t size);
  // Null is ignored.
  void Free(void* block);

  // Blocks given and not yet freed.
  std::size_t Outstanding() const { return static_cast<std::size_t>(allocations_ - releases_); }
  std::uint64_t Allocations() const { return allocations_; }

  // From the `count`-th later request on (0: the next one), every request fails. Negative: none.
  void FailFrom(std::int64_t count) { fail_from_ = count < 0 ? -1 : count; }

  // The largest request served from the free lists.
  static constexpr std::size_t kSmallLimit = 64;

 private:
  // What the free lists cannot give at once: a new small block, or a large one.
  [[gnu::noinline]] void* AllocateNew(std::size_t size);

  // Two counts, each changed on one side only: a block given and released at once leaves neither
  // waiting for the other's store.
  std::uint64_t allocations_ = 0;
  std::uint64_t releases_ = 0;
  std::int64_t fail_from_ = -1;
};

}  // namespace platform
