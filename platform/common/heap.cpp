// The process heap: small blocks from free lists over chunks of one block size each, larger ones
// from the C library, all with a header, counted, with failure injection. The frame's memory
// services run on one thread.
#include "platform/common/heap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace platform {
namespace {

// In front of every block, keeping it aligned to 16 bytes: what the block is, whether it is given
// out, and which heap gave it.
constexpr std::size_t kHeader = 16;
struct Header {
  std::uint32_t tag;
  std::uint32_t unused;
  std::uint64_t heap;
};
static_assert(sizeof(Header) == kHeader);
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

[[noreturn]] void ReleaseOfABlockNotGiven() {
  std::fputs("bmi: a heap block was released twice, or its address was not the heap's\n", stderr);
  std::abort();
}

// A chunk begins with this record; its blocks, all of one size, follow it. Only an address the
// chunk table holds is ever read as a chunk.
struct Chunk {
  unsigned char* carved;  // the end of the blocks handed out so far
  unsigned char* end;
  std::uint32_t size_class;
};
constexpr std::size_t kChunkRecord = 32;
static_assert(sizeof(Chunk) <= kChunkRecord && kChunkRecord % 16 == 0);

// Memory from the C++ library on the 16-byte boundary that every block keeps: malloc gives only
// what the largest fundamental type needs, 8 bytes on wasm32.
void* RawAllocate(std::size_t bytes) {
  return ::operator new (bytes, std::align_val_t{kGranule}, std::nothrow);
}
void RawFree(void* at) { ::operator delete (at, std::align_val_t{kGranule}); }

constexpr std::size_t StrideOf(std::size_t size_class) {
  return kHeader + (size_class + 1) * kGranule;
}

// Whether `offset` from a chunk's first block is the start of a block, by the stride of the
// chunk's size: a constant for each size, so the remainder needs no division.
bool OnAStride(std::size_t offset, std::uint32_t size_class) {
  switch (size_class) {
    case 0:
      return offset % StrideOf(0) == 0;
    case 1:
      return offset % StrideOf(1) == 0;
    case 2:
      return offset % StrideOf(2) == 0;
    case 3:
      return offset % StrideOf(3) == 0;
    default:
      return false;
  }
}
static_assert(kSmallSizes == 4);

// The chunks of every heap, ordered by address, in memory of the C library that is never given
// back: blocks may still be released while the process ends, after every destructor.
struct ChunkTable {
  Chunk** chunks;
  std::size_t count;
  std::size_t capacity;
  Chunk* last_found;
};

// The addresses of the large blocks given out, an open-addressed set of the C library's memory.
struct LargeBlocks {
  std::uintptr_t* slots;  // 0: empty
  std::size_t count;
  std::size_t capacity;  // a power of two, or 0
};

// The small blocks of every heap: one free list and one chunk being carved per size.
struct SmallBlocks {
  FreeBlock* free[kSmallSizes];
  Chunk* carving[kSmallSizes];
};

constinit SmallBlocks small{};
constinit ChunkTable chunk_table{};
constinit LargeBlocks large{};

std::uintptr_t AddressOf(const void* at) { return reinterpret_cast<std::uintptr_t>(at); }

bool AddChunk(Chunk* chunk) {
  if (chunk_table.count == chunk_table.capacity) {
    const std::size_t capacity = chunk_table.capacity == 0 ? 16 : chunk_table.capacity * 2;
    auto* grown = static_cast<Chunk**>(std::realloc(chunk_table.chunks, capacity * sizeof(Chunk*)));
    if (grown == nullptr) return false;
    chunk_table.chunks = grown;
    chunk_table.capacity = capacity;
  }
  Chunk** end = chunk_table.chunks + chunk_table.count;
  Chunk** at = std::upper_bound(chunk_table.chunks, end, chunk,
                                [](Chunk* a, Chunk* b) { return AddressOf(a) < AddressOf(b); });
  std::memmove(at + 1, at, static_cast<std::size_t>(end - at) * sizeof(Chunk*));
  *at = chunk;
  ++chunk_table.count;
  return true;
}

// The chunk that holds `address`, if any, found by the addresses alone.
Chunk* ChunkHolding(std::uintptr_t address) {
  auto holds = [address](const Chunk* chunk) {
    return address - AddressOf(chunk) < kChunkSize;  // below the chunk, the difference wraps
  };
  if (chunk_table.last_found != nullptr && holds(chunk_table.last_found)) {
    return chunk_table.last_found;
  }
  Chunk** end = chunk_table.chunks + chunk_table.count;
  Chunk** after = std::upper_bound(chunk_table.chunks, end, address,
                                   [](std::uintptr_t a, Chunk* b) { return a < AddressOf(b); });
  if (after == chunk_table.chunks || !holds(after[-1])) return nullptr;
  chunk_table.last_found = after[-1];
  return after[-1];
}

std::size_t SlotOf(std::uintptr_t address, std::size_t capacity) {
  return static_cast<std::size_t>((address >> 4) * 0x9E3779B97F4A7C15ull) & (capacity - 1);
}

bool AddLarge(std::uintptr_t address) {
  if (2 * (large.count + 1) > large.capacity) {
    const std::size_t capacity = large.capacity == 0 ? 64 : large.capacity * 2;
    auto* slots = static_cast<std::uintptr_t*>(std::calloc(capacity, sizeof(std::uintptr_t)));
    if (slots == nullptr) return false;
    for (std::size_t i = 0; i < large.capacity; ++i) {
      if (const std::uintptr_t old = large.slots[i]) {
        std::size_t slot = SlotOf(old, capacity);
        while (slots[slot] != 0) slot = (slot + 1) & (capacity - 1);
        slots[slot] = old;
      }
    }
    std::free(large.slots);
    large.slots = slots;
    large.capacity = capacity;
  }
  std::size_t slot = SlotOf(address, large.capacity);
  while (large.slots[slot] != 0) slot = (slot + 1) & (large.capacity - 1);
  large.slots[slot] = address;
  ++large.count;
  return true;
}

// Takes `address` out of the set; false when it is not there.
bool RemoveLarge(std::uintptr_t address) {
  if (large.capacity == 0) return false;
  const std::size_t mask = large.capacity - 1;
  std::size_t slot = SlotOf(address, large.capacity);
  while (large.slots[slot] != address) {
    if (large.slots[slot] == 0) return false;
    slot = (slot + 1) & mask;
  }
  // Close the gap: move back each later entry of the run that would no longer be found.
  for (std::size_t next = (slot + 1) & mask; large.slots[next] != 0; next = (next + 1) & mask) {
    const std::size_t home = SlotOf(large.slots[next], large.capacity);
    if (((next - home) & mask) >= ((next - slot) & mask)) {
      large.slots[slot] = large.slots[next];
      slot = next;
    }
  }
  large.slots[slot] = 0;
  --large.count;
  return true;
}

std::size_t SizeClass(std::size_t size) {
  // A zero-byte request still gets a block of its own, as a process heap gives.
  return size == 0 ? 0 : (size - 1) / kGranule;
}

Header* HeaderOf(void* block) {
  return std::launder(reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - kHeader));
}

void* Tagged(unsigned char* at, std::uint32_t tag, std::uint64_t heap) {
  new (at) Header{tag, 0, heap};
  return at + kHeader;
}

// A new small block from the size's chunk, or from a new one.
unsigned char* Carve(std::size_t size_class) {
  const std::size_t stride = StrideOf(size_class);
  Chunk* chunk = small.carving[size_class];
  if (chunk == nullptr || static_cast<std::size_t>(chunk->end - chunk->carved) < stride) {
    auto* memory = static_cast<unsigned char*>(RawAllocate(kChunkSize));
    if (memory == nullptr) return nullptr;
    chunk = new (memory)
        Chunk{memory + kChunkRecord, memory + kChunkSize, static_cast<std::uint32_t>(size_class)};
    if (!AddChunk(chunk)) {
      RawFree(memory);
      return nullptr;
    }
    small.carving[size_class] = chunk;
  }
  unsigned char* at = chunk->carved;
  chunk->carved += stride;
  return at;
}

// The header of a block given out at `block`, found without reading anything the heap did not
// hand out; a block released already or an address never given ends the process.
Header* GivenHeader(void* block) {
  const std::uintptr_t address = AddressOf(block);
  if (Chunk* chunk = ChunkHolding(address)) {
    const std::uintptr_t first = AddressOf(chunk) + kChunkRecord + kHeader;
    if (address < first || address >= AddressOf(chunk->carved) ||
        !OnAStride(address - first, chunk->size_class)) {
      ReleaseOfABlockNotGiven();
    }
  } else if (!RemoveLarge(address)) {
    ReleaseOfABlockNotGiven();
  }
  Header* header = HeaderOf(block);
  if ((header->tag & ~kKindMask) != kGiven) ReleaseOfABlockNotGiven();
  return header;
}

// The heaps that exist, so that a block released through another heap is counted by its own.
constinit std::uint64_t last_serial = 0;
constinit Heap* live_heaps = nullptr;

}  // namespace

Heap::Heap() : serial_(++last_serial), next_live_(live_heaps) { live_heaps = this; }

Heap::~Heap() {
  for (Heap** at = &live_heaps; *at != nullptr; at = &(*at)->next_live_) {
    if (*at == this) {
      *at = next_live_;
      break;
    }
  }
}

void* Heap::Allocate(std::size_t size) {
  if (fail_from_ == 0) return nullptr;
  if (fail_from_ > 0) --fail_from_;
  if (kHeapFreeLists && size <= kSmallLimit) {
    const std::size_t size_class = SizeClass(size);
    if (FreeBlock* block = small.free[size_class]) [[likely]] {
      small.free[size_class] = block->next;
      Tagged(reinterpret_cast<unsigned char*>(block) - kHeader,
             kGiven | static_cast<std::uint32_t>(size_class), serial_);
      ++allocations_;
      return block;
    }
  }
  return AllocateNew(size);
}

void* Heap::AllocateNew(std::size_t size) {
  void* block = nullptr;
  if (kHeapFreeLists && size <= kSmallLimit) {
    const std::size_t size_class = SizeClass(size);
    if (unsigned char* at = Carve(size_class)) {
      block = Tagged(at, kGiven | static_cast<std::uint32_t>(size_class), serial_);
    }
  } else if (size <= std::numeric_limits<std::size_t>::max() - kHeader) {
    if (auto* raw = static_cast<unsigned char*>(RawAllocate(kHeader + size))) {
      if (AddLarge(AddressOf(raw + kHeader))) {
        block = Tagged(raw, kGiven | kLarge, serial_);
      } else {
        RawFree(raw);
      }
    }
  }
  if (block != nullptr) ++allocations_;
  return block;
}

void Heap::Free(void* block) {
  if (block == nullptr) return;
  Header* header = GivenHeader(block);
  if (header->heap == serial_) [[likely]] {
    ++releases_;
  } else {
    ReleasedElsewhere(header->heap);
  }
  const std::uint32_t kind = header->tag & kKindMask;
  if (kind == kLarge) {
    RawFree(header);
    return;
  }
  header->tag = kReleased | kind;
  small.free[kind] = new (block) FreeBlock{small.free[kind]};
}

void Heap::ReleasedElsewhere(std::uint64_t serial) {
  for (Heap* heap = live_heaps; heap != nullptr; heap = heap->next_live_) {
    if (heap->serial_ == serial) {
      ++heap->releases_;
      return;
    }
  }
}

}  // namespace platform
