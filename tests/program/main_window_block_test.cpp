// The committed block is what the window's tables make, at the size the program header gives,
// and its head and unit offsets are where the stored layout puts them, worked out here by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "program/main_window_data.h"
#include "program/main_window_tables.h"

namespace window {
namespace {

std::uint32_t WordAt(std::span<const std::uint8_t> block, std::size_t at) {
  return static_cast<std::uint32_t>(block[at]) | (static_cast<std::uint32_t>(block[at + 1]) << 8) |
         (static_cast<std::uint32_t>(block[at + 2]) << 16) |
         (static_cast<std::uint32_t>(block[at + 3]) << 24);
}

TEST(MainWindowBlock, IsWhatTheTablesMake) {
  const std::vector<std::uint8_t> built = program::MainWindowBlock();
  const std::span<const std::uint8_t> committed = program::MainWindowData();
  EXPECT_EQ(committed.size(), 2853u);
  ASSERT_EQ(built.size(), committed.size());
  const auto [at, unused] = std::mismatch(built.begin(), built.end(), committed.begin());
  EXPECT_EQ(at, built.end()) << "first difference at byte " << (at - built.begin());
}

// Unit entry sizes from the field widths: a length word, then type, link, four reserved words,
// name and comment terminators, a slot, four geometry values, a slot, container, child count,
// pointer length and its four bytes, tag terminator, a reserved word, flags, tab order, binding
// count and five reserved words: 4 + 103 bytes, plus the name, 8 per binding and the record.
constexpr std::uint32_t kEntryFixed = 4 + 103;
// Property records with empty texts and byte strings: the edit box has sixteen words, the
// 16-bit PasswordChar and four lengths; the label seventeen words and five lengths; the button
// four words, three lengths and its 4-byte caption 计算.
constexpr std::uint32_t kEditBoxRecord = 16 * 4 + 2 + 4 * 4;
constexpr std::uint32_t kLabelRecord = 17 * 4 + 5 * 4;
constexpr std::uint32_t kButtonRecord = 4 * 4 + 3 * 4 + 4;

TEST(MainWindowBlock, LaysOutTheTablesAndUnitsAsStored) {
  const std::span<const std::uint8_t> block = program::MainWindowData();
  ASSERT_EQ(block.size(), 2853u);

  // clang-format off
  const std::uint32_t entries[] = {
      kEntryFixed + 8,                              // the window: one binding, empty record
      kEntryFixed + 5 + 8 + kButtonRecord,          // 按钮1
      kEntryFixed + 5 + kLabelRecord + 60 + 77,     // 标签8: font and text
      kEntryFixed + 5 + kLabelRecord + 14,          // 标签7
      kEntryFixed + 5 + kLabelRecord + 21,          // 标签6
      kEntryFixed + 5 + kLabelRecord + 21,          // 标签5
      kEntryFixed + 7 + kEditBoxRecord,             // 编辑框3
      kEntryFixed + 7 + kEditBoxRecord,             // 编辑框2
      kEntryFixed + 7 + kEditBoxRecord,             // 编辑框1
      kEntryFixed + 5 + kLabelRecord + 10,          // 标签4
      kEntryFixed + 5 + kLabelRecord + 10,          // 标签3
      kEntryFixed + 5 + kLabelRecord + 10,          // 标签2
      kEntryFixed + 5 + kLabelRecord + 35,          // 标签1
  };
  // clang-format on
  const std::uint32_t area = std::accumulate(std::begin(entries), std::end(entries), 0u);
  EXPECT_EQ(area, 2713u);

  // clang-format off
  std::vector<std::uint32_t> head = {
      8, 0x52010001, 0,  // window table: byte length, identifier, slot
      0, 0, 0, 0,        // two words, two empty texts
      13, area,          // unit count, unit area length
      0x06010000, 0x1601001B, 0x16010013, 0x1601000D, 0x1601000C, 0x1601000B, 0x1601000A,
      0x16010009, 0x16010008, 0x16010007, 0x16010005, 0x16010004, 0x16010003,
  };
  // clang-format on
  std::uint32_t offset = 0;
  for (std::uint32_t entry : entries) {
    head.push_back(offset);
    offset += entry;
  }
  const std::size_t area_start = 4 * head.size();
  EXPECT_EQ(area_start + area, block.size());
  for (std::size_t i = 0; i < head.size(); ++i) {
    EXPECT_EQ(WordAt(block, 4 * i), head[i]) << "word " << i;
  }
  // Each unit's length word sits at its offset and counts the entry less itself.
  offset = 0;
  for (std::uint32_t entry : entries) {
    EXPECT_EQ(WordAt(block, area_start + offset), entry - 4) << "unit at " << offset;
    offset += entry;
  }
}

}  // namespace
}  // namespace window
