// The process heap on its own: addresses it never gave end the process with its message, without
// reading the memory in front of them; a block released through another heap is counted by the
// heap that gave it; many large blocks come and go in any order.
#include "platform/common/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "tests/support/rows.h"
#include "tests/support/target_limits.h"

#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using platform::Heap;

constexpr char kNotGiven[] = "released twice, or its address was not the heap's";

// What a foreign address looks like to the heap, one kind per row.
struct Foreign {
  const char* name;
  // Returns the address to release; may use `heap` to make live blocks around it.
  void* (*make)(Heap& heap);
};

void* InsideASmallBlock(Heap& heap) { return static_cast<char*>(heap.Allocate(40)) + 16; }
void* PastALargeBlocksStart(Heap& heap) { return static_cast<char*>(heap.Allocate(4096)) + 16; }

// The 16 bytes in front of the address are a copy of a live block's header: a heap that read
// them would take the address for a block, and hand the memory out later or give it to free().
void* BehindACopiedHeader(Heap& heap, std::size_t size) {
  alignas(16) static unsigned char copy[32];
  std::memcpy(copy, static_cast<unsigned char*>(heap.Allocate(size)) - 16, 16);
  return copy + 16;
}
void* BehindACopiedSmallHeader(Heap& heap) { return BehindACopiedHeader(heap, 8); }
void* BehindACopiedLargeHeader(Heap& heap) { return BehindACopiedHeader(heap, 200); }

// The first byte of a page whose page before it is not mapped: reading in front of it faults.
void* AtAPageAfterAHole(Heap&) {
#if defined(_WIN32)
  return nullptr;
#else
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return nullptr;
  munmap(pages, page);
  return static_cast<char*>(pages) + page;
#endif
}

class ForeignAddress : public ::testing::TestWithParam<Foreign> {};

TEST_P(ForeignAddress, EndsTheProcessWithTheHeapsMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Heap heap;
  void* address = GetParam().make(heap);
  if (address == nullptr) GTEST_SKIP() << "no such memory to be had on this system";
  BMI_EXPECT_DEATH(heap.Free(address), kNotGiven);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ForeignAddress,
    ::testing::Values(Foreign{"inside a small block", InsideASmallBlock},
                      Foreign{"inside a large block", PastALargeBlocksStart},
                      Foreign{"behind a copied small header", BehindACopiedSmallHeader},
                      Foreign{"behind a copied large header", BehindACopiedLargeHeader},
                      Foreign{"at a page after a hole", AtAPageAfterAHole}),
    testing_support::RowName());

TEST(Heap, ABlockReleasedThroughAnotherHeapIsCountedByItsOwn) {
  Heap giver;
  Heap other;
  void* small = giver.Allocate(8);
  void* large = giver.Allocate(1000);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(giver.Outstanding(), 2u);
  other.Free(small);
  other.Free(large);
  EXPECT_EQ(giver.Outstanding(), 0u);
  EXPECT_EQ(other.Outstanding(), 0u);

  // The heap that gave a block is gone before the block: nobody counts its release.
  void* orphan = nullptr;
  {
    Heap gone;
    orphan = gone.Allocate(8);
  }
  // A new heap may live where the old one lived; it is still not the block's heap.
  Heap successor;
  successor.Free(orphan);
  EXPECT_EQ(successor.Outstanding(), 0u);
  EXPECT_EQ(other.Outstanding(), 0u);
}

TEST(Heap, ManyBlocksOfEverySizeComeAndGoInAnyOrder) {
  Heap heap;
  std::mt19937 random(20261230);
  std::vector<unsigned char*> blocks;
  for (int i = 0; i < 5000; ++i) {
    const std::size_t size = random() % 3 == 0 ? 65 + random() % 500 : random() % 65;
    auto* block = static_cast<unsigned char*>(heap.Allocate(size));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xA5, size);
    blocks.push_back(block);
  }
  EXPECT_EQ(heap.Outstanding(), blocks.size());
  std::shuffle(blocks.begin(), blocks.end(), random);
  for (unsigned char* block : blocks) heap.Free(block);
  EXPECT_EQ(heap.Outstanding(), 0u);

  // Each large block is known by its address alone, so a second release is still caught.
  unsigned char* last = blocks.back();
  BMI_EXPECT_DEATH(heap.Free(last), kNotGiven);
}

}  // namespace
