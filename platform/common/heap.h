// The process heap behind the frame's memory services. It counts what is outstanding, and tests
// can make it refuse blocks, so that running out of memory is a path that gets exercised.
//
// Small blocks, the texts a handler reads and writes, come from free lists of a few sizes, carved
// from chunks of one size each that stay for the life of the process and are shared by every heap
// (a block given by one and released through another is still a block of the right size); larger
// ones come from the C library. The heap knows where every block it gave lies (its chunks, and the
// addresses of the large blocks), so an address it never gave is recognised without reading the
// memory around it, and a block released twice is recognised by its header: either ends the
// process at once instead of corrupting a free list.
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
  Heap();
  ~Heap();
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  // Null when the block cannot be had. Blocks are aligned to 16 bytes.
  void* Allocate(std::size_t size);
  // Null is ignored. A block goes back to the heap that gave it, whichever heap it is released
  // through; an address no heap gave, or a block released already, ends the process.
  void Free(void* block);

  // Blocks this heap gave that are not yet released, through any heap.
  std::size_t Outstanding() const { return static_cast<std::size_t>(allocations_ - releases_); }
  std::uint64_t Allocations() const { return allocations_; }

  // From the `count`-th later request on (0: the next one), every request fails. Negative: none.
  void FailFrom(std::int64_t count) { fail_from_ = count < 0 ? -1 : count; }

  // The largest request served from the free lists.
  static constexpr std::size_t kSmallLimit = 64;

 private:
  // What the free lists cannot give at once: a new small block, or a large one.
  [[gnu::noinline]] void* AllocateNew(std::size_t size);
  // The release of a block that another heap gave, or one whose heap is gone.
  [[gnu::noinline]] static void ReleasedElsewhere(std::uint64_t serial);

  // Two counts, each changed on one side only: a block given and released at once leaves neither
  // waiting for the other's store.
  std::uint64_t allocations_ = 0;
  std::uint64_t releases_ = 0;
  std::int64_t fail_from_ = -1;
  // Which heap gave a block, in its header: a number never used again, as an address may be.
  std::uint64_t serial_;
  Heap* next_live_;
};

}  // namespace platform
