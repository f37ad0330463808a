// The process services that are the same on every backend: the counting heap, the current
// directory and the thread ids.
#include <thread>

#include "tests/conformance/fixture.h"
#include "tests/support/target_limits.h"

namespace conformance {
namespace {

using Process = Fixture;

// Outstanding is compared with its starting value, not with zero, because blocks may already be
// live before the test.
TEST_F(Process, TheHeapCountsAndFailsOnRequest) {
  platform::Heap* heap = driver_.BackendHeap();
  if (heap == nullptr) GTEST_SKIP() << "the backend gives no way to its heap";
  const std::size_t before = heap->Outstanding();
  void* a = platform_.HeapAllocate(10);
  // A request for no bytes still has to give a block of its own, one that is counted and must be
  // freed.
  void* b = platform_.HeapAllocate(0);
  void* large = platform_.HeapAllocate(1000);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(heap->Outstanding(), before + 3);
  // The argument is how many more allocations succeed: with 1, c is served and the next two
  // requests get null. The refused ones are not counted, so four frees restore the count.
  heap->FailFrom(1);
  void* c = platform_.HeapAllocate(4);
  EXPECT_NE(c, nullptr);
  EXPECT_EQ(platform_.HeapAllocate(4), nullptr);
  EXPECT_EQ(platform_.HeapAllocate(1000), nullptr);
  // A negative number ends the failures.
  heap->FailFrom(-1);
  for (void* block : {a, b, c, large}) platform_.HeapFree(block);
  platform_.HeapFree(nullptr);
  EXPECT_EQ(heap->Outstanding(), before);
}

TEST_F(Process, TheCurrentDirectoryRoundTrips) {
  const std::string start = platform_.CurrentDirectory();
  ASSERT_FALSE(start.empty());
  EXPECT_TRUE(platform_.SetCurrentDirectory(start));
  EXPECT_EQ(platform_.CurrentDirectory(), start);
  EXPECT_FALSE(platform_.SetCurrentDirectory(""));
  EXPECT_EQ(platform_.CurrentDirectory(), start);
}

TEST_F(Process, ThreadIdsDifferBetweenThreads) {
  BMI_REQUIRE_THREADS();
  const std::uint64_t here = platform_.CurrentThreadId();
  EXPECT_EQ(platform_.CurrentThreadId(), here);
  std::uint64_t there = 0;
  // The join puts the write to there before the reads below.
  std::thread([&] { there = platform_.CurrentThreadId(); }).join();
  EXPECT_NE(there, 0u);
  EXPECT_NE(there, here);
}

}  // namespace
}  // namespace conformance
