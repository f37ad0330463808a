// The frame's memory services: blocks from the platform heap, texts and byte blocks handed out,
// what FreeMemory ignores, and the run-time error of a heap that cannot give a block.
#include "frame/values/memory.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "frame/process/application.h"
#include "frame/process/services.h"
#include "platform/common/heap.h"
#include "tests/support/sim_program.h"
#include "tests/support/target_limits.h"

namespace {

using testing_support::Gbk;

class Memory : public testing_support::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    frame::NewApplication();
    frame::SetConstantBlock(constants_, sizeof constants_);
  }
  unsigned char constants_[16] = {0, 'a', 'b', 0};
};

TEST_F(Memory, TextsAreHandedOutAsNewBlocksOrNullWhenEmpty) {
  EXPECT_EQ(frame::MakeText(nullptr), nullptr);
  EXPECT_EQ(frame::MakeText(""), nullptr);
  EXPECT_EQ(frame::MakeText("abc", 0), nullptr);
  EXPECT_EQ(sim().heap.Allocations(), 0u);

  const char source[] = "1.75";
  char* text = frame::MakeText(source);
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text, source);
  EXPECT_STREQ(text, "1.75");
  char* run = frame::MakeText("60kg", 2);
  EXPECT_STREQ(run, "60");
  EXPECT_EQ(sim().heap.Outstanding(), 2u);
  frame::FreeMemory(text);
  frame::FreeMemory(run);
  EXPECT_EQ(sim().heap.Outstanding(), 0u);
}

TEST_F(Memory, AByteBlockHoldsOneItsLengthAndTheBytes) {
  EXPECT_EQ(frame::MakeBytes("x", 0), nullptr);
  const unsigned char data[] = {0, 0xFF, 7};
  unsigned char* block = frame::MakeBytes(data, sizeof data);
  const unsigned char expected[] = {1, 0, 0, 0, 3, 0, 0, 0, 0, 0xFF, 7};
  EXPECT_EQ(std::memcmp(block, expected, sizeof expected), 0);
  EXPECT_EQ(frame::BlockCount(block), 3u);
  EXPECT_EQ(frame::BlockCount(nullptr), 0u);
  frame::FreeMemory(block);
  EXPECT_EQ(sim().heap.Outstanding(), 0u);
}

TEST_F(Memory, FreeMemoryIgnoresNullAndTheConstantBlock) {
  char* text = frame::MakeText("x");
  const std::size_t outstanding = sim().heap.Outstanding();
  frame::FreeMemory(nullptr);
  frame::FreeMemory(constants_);      // the empty text at its start
  frame::FreeMemory(constants_ + 1);  // a text inside it
  frame::FreeMemory(constants_ + sizeof constants_ - 1);
  EXPECT_EQ(sim().heap.Outstanding(), outstanding);
  frame::FreeMemory(text);
  EXPECT_EQ(sim().heap.Outstanding(), outstanding - 1);
}

TEST_F(Memory, AnAllocationTheHeapRefusesIsARunTimeErrorWithItsSize) {
  testing_support::TestHooks().created = [&] {
    sim().heap.FailFrom(0);
    frame::AllocateMemory(123456);
  };
  EXPECT_EQ(Run(), -1);
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text, Gbk("运行时出错!\r\n\r\n错误信息：分配 123456 字节内存失败!\r\n"));
  EXPECT_EQ(std::count(testing_support::Log().begin(), testing_support::Log().end(), "exit"), 0);
}

// Blocks of every size up to well past the small ones, all given out at once: each is aligned,
// keeps what is written into all of its bytes, and comes back; given out again in another order
// after that, the same holds.
TEST_F(Memory, BlocksOfEverySizeKeepTheirBytesAndAllComeBack) {
  for (int round = 0; round < 2; ++round) {
    std::vector<unsigned char*> blocks;
    for (std::size_t size = 0; size <= 200; ++size) {
      auto* block = static_cast<unsigned char*>(frame::AllocateMemory(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << size;
      std::memset(block, static_cast<int>(size), size);
      blocks.push_back(block);
    }
    EXPECT_EQ(sim().heap.Outstanding(), 201u);
    for (std::size_t size = 0; size <= 200; ++size) {
      const std::vector<unsigned char> expected(size, static_cast<unsigned char>(size));
      EXPECT_EQ(std::vector<unsigned char>(blocks[size], blocks[size] + size), expected) << size;
    }
    // Every third block, then the rest, so that the free lists are not in the order given.
    for (std::size_t i = 0; i < blocks.size(); i += 3) frame::FreeMemory(blocks[i]);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      if (i % 3 != 0) frame::FreeMemory(blocks[i]);
    }
    EXPECT_EQ(sim().heap.Outstanding(), 0u);
  }
}

// A text taken and given back a hundred thousand times reuses its block: the heap stays as big
// as the one text.
TEST_F(Memory, ABlockGivenBackIsGivenAgain) {
  if (!platform::kHeapFreeLists) GTEST_SKIP() << "every block from the C library";
  std::set<const void*> addresses;
  for (int i = 0; i < 100000; ++i) {
    char* text = frame::MakeText("19.5918");
    addresses.insert(text);
    frame::FreeMemory(text);
  }
  EXPECT_EQ(addresses.size(), 1u);
  EXPECT_EQ(sim().heap.Outstanding(), 0u);
}

// A block released twice ends the process before it can hand the block out twice, also under the
// address sanitizer, where every block comes from the C library: the heap knows its addresses.
TEST_F(Memory, ABlockReleasedTwiceEndsTheProcess) {
  char* text = frame::MakeText("60");
  frame::FreeMemory(text);
  BMI_EXPECT_DEATH(frame::FreeMemory(text), "released twice");
}

TEST(CallCommand, HandsTheCommandAZeroedSlotAndTheArgumentsAndReturnsTheSlot) {
  static const frame::TypedValue* seen_args = nullptr;
  static std::int32_t seen_count = -1;
  auto command = [](frame::TypedValue* slot, std::int32_t count, const frame::TypedValue* args) {
    for (unsigned char byte : slot->value) EXPECT_EQ(byte, 0);
    EXPECT_EQ(slot->type, 0u);
    seen_args = args;
    seen_count = count;
    slot->value[0] = 0x2A;
  };
  const frame::TypedValue args[] = {frame::TypedValue::Integer(-5), frame::TypedValue::Omitted()};
  const frame::TypedValue result = frame::CallCommand(command, 2, args);
  EXPECT_EQ(seen_args, args);
  EXPECT_EQ(seen_count, 2);
  EXPECT_EQ(result.Low(), 0x2Au);
  EXPECT_EQ(result.High(), 0u);
  EXPECT_EQ(result.type, 0u);
  // A single arrives as its bits in the low half.
  EXPECT_EQ(frame::TypedValue::Single(20.0f).Low(), 0x41A00000u);
  EXPECT_EQ(frame::TypedValue::Single(20.0f).High(), 0u);
  EXPECT_EQ(frame::TypedValue::Integer(-5).Bits(), 0xFFFFFFFBu);

  // Whatever the command writes comes back, every byte of the slot.
  auto all_bytes = [](frame::TypedValue* slot, std::int32_t, const frame::TypedValue*) {
    for (int i = 0; i < 8; ++i) slot->value[i] = static_cast<unsigned char>(0x11 * (i + 1));
    slot->type = 0x9ABCDEF0;
  };
  const frame::TypedValue full = frame::CallCommand(all_bytes, 0, nullptr);
  EXPECT_EQ(full.Bits(), 0x8877665544332211u);
  EXPECT_EQ(full.type, 0x9ABCDEF0u);
}

}  // namespace
