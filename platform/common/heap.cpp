// The process heap: small blocks from free lists over chunks, larger ones from the C library, all
// with a header, counted, with failure injection. The frame's memory services run on one thread.
#include "platform/common/heap.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

namespace platform {
namespace {

// In front of every block, keeping it aligned to 16 bytes: what the block is and whether it is
// given out, in one word.
constexpr std::size_t kHeader = 16;
struct Header {
  std::uint32_t tag;
};
constexpr std::uint32_t kGiven = 0xB10C6000;
constexpr std::uint32_t kReleased = 0xB10CF000;
constexpr std::uint32_t kKindMask = 0xFF;
constexpr std::uint32_t kLarge = 0xFF;  // the kind of a block from the C library

constexpr std::size_t kGranule = 16;
constexpr std::size_t kSmallSizes = Heap::kSmallLimit / kGranule;
constexpr std::size_t kChunkSize = 16384;

struct FreeBlock {
  FreeBlock* next;
};

// The small blocks of every heap: one free list per size, and the unused rest of the newest chunk.
struct SmallBlocks {
  FreeBlock* free[kSmallSizes];
  unsigned char* chunk_next;
  unsigned char* chunk_end;
};
constinit SmallBlocks small{};

std::size_t SizeClass(std::size_t size) {
  // A zero-byte request still gets a block of its own, as a process heap gives.
  return size == 0 ? 0 : (size - 1) / kGranule;
}

Header* HeaderOf(void* block) {
  return std::launder(reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - kHeader));
}

void* Tagged(unsigned char* at, std::uint32_t tag) {
  new (at) Header{tag};
  return at + kHeader;
}

// A new small block from the newest chunk, or from a new one.
void* Carve(std::size_t size_class) {
  const std::size_t stride = kHeader + (size_class + 1) * kGranule;
  if (static_cast<std::size_t>(small.chunk_end - small.chunk_next) < stride) {
    auto* chunk = static_cast<unsigned char*>(std::malloc(kChunkSize));
    if (chunk == nullptr) return nullptr;
    small.chunk_next = chunk;
    small.chunk_end = chunk + kChunkSize;
  }
  unsigned char* at = small.chunk_next;
  small.chunk_next += stride;
  return Tagged(at, kGiven | static_cast<std::uint32_t>(size_class));
}

[[noreturn]] void ReleaseOfABlockNotGiven() {
  std::fputs("bmi: a heap block was released twice, or its address was not the heap's\n", stderr);
  std::abort();
}

}  // namespace

void* Heap::Allocate(std::size_t size) {
  if (fail_from_ == 0) return nullptr;
  if (fail_from_ > 0) --fail_from_;
  if (kHeapFreeLists && size <= kSmallLimit) {
    const std::size_t size_class = SizeClass(size);
    if (FreeBlock* block = small.free[size_class]) [[likely]] {
      small.free[size_class] = block->next;
      HeaderOf(block)->tag = kGiven | static_cast<std::uint32_t>(size_class);
      ++allocations_;
      return block;
    }
  }
  return AllocateNew(size);
}

void* Heap::AllocateNew(std::size_t size) {
  void* block = nullptr;
  if (kHeapFreeLists && size <= kSmallLimit) {
    block = Carve(SizeClass(size));
  } else if (size <= std::numeric_limits<std::size_t>::max() - kHeader) {
    if (auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + size))) {
      block = Tagged(raw, kGiven | kLarge);
    }
  }
  if (block != nullptr) ++allocations_;
  return block;
}

void Heap::Free(void* block) {
  if (block == nullptr) return;
  Header* header = HeaderOf(block);
  const std::uint32_t tag = header->tag;
  if ((tag & ~kKindMask) != kGiven) ReleaseOfABlockNotGiven();
  ++releases_;
  const std::uint32_t kind = tag & kKindMask;
  if (kind == kLarge) {
    std::free(header);
    return;
  }
  header->tag = kReleased | kind;
  small.free[kind] = new (block) FreeBlock{small.free[kind]};
}

}  // namespace platform
