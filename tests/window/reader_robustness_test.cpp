// The block reader on blocks it must refuse: every truncation and a corpus of single-byte
// mutations of the main window's block, hand-made hostile blocks, and every input the fuzz target
// ever crashed on. Nothing may crash or read outside the block (run it under BMI_SANITIZE too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "program/main_window_data.h"
#include "tests/window/allocation_watch.h"
#include "window/button_properties.h"
#include "window/edit_box_properties.h"
#include "window/label_properties.h"
#include "window/window_data_reader.h"
#include "window/window_data_writer.h"
#include "window/window_properties.h"

namespace window {
namespace {

using Block = std::vector<std::uint8_t>;

// What one allocation of a read may take per byte of its block: a unit record in memory is a few
// hundred bytes, and each one takes at least twelve bytes of the block.
constexpr std::size_t kAllocationBound = 64;

Block MainBlock() {
  const std::span<const std::uint8_t> data = program::MainWindowData();
  return Block(data.begin(), data.end());
}

// Decodes `record` as every type; a record that decodes must decode the same after encoding.
int DecodeAsEveryType(const std::string& record) {
  int decoded = 0;
  if (const auto p = kWindowTable.Decode(record)) {
    ++decoded;
    EXPECT_EQ(kWindowTable.Decode(kWindowTable.Encode(*p)), p);
  }
  if (const auto p = kEditBoxTable.Decode(record)) {
    ++decoded;
    EXPECT_EQ(kEditBoxTable.Decode(kEditBoxTable.Encode(*p)), p);
  }
  if (const auto p = kLabelTable.Decode(record)) {
    ++decoded;
    EXPECT_EQ(kLabelTable.Decode(kLabelTable.Encode(*p)), p);
  }
  if (const auto p = kButtonTable.Decode(record)) {
    ++decoded;
    EXPECT_EQ(kButtonTable.Decode(kButtonTable.Encode(*p)), p);
  }
  return decoded;
}

TEST(ReaderRobustness, EveryTruncationOfTheMainBlockIsUnreadable) {
  const Block block = MainBlock();
  ASSERT_TRUE(ReadWindowData(block));
  for (std::size_t length = 0; length < block.size(); ++length) {
    EXPECT_FALSE(ReadWindowData(std::span(block).first(length))) << length << " bytes";
  }
}

// Every byte position with 0x00, 0xFF, 0x7F and its value + 1. A mutated block that still reads
// must write back to one that reads the same, and its records must decode or fail cleanly. The
// bytes whose every change reads back unchanged are exactly the ignored ones: the window's slot
// and, in each of the 13 units, four reserved words after the link, two run-time slots, one
// reserved word after the tag and five after the bindings: 4 + 13 * 48 = 628.
TEST(ReaderRobustness, SingleByteMutationsReadOrFailAndOnlyIgnoredBytesGoUnnoticed) {
  const Block original = MainBlock();
  const auto expected = ReadWindowData(original);
  ASSERT_TRUE(expected);
  std::size_t ignored = 0;
  std::size_t unreadable = 0;
  std::size_t largest = 0;  // the largest allocation of any read
  for (std::size_t at = 0; at < original.size(); ++at) {
    bool unnoticed = true;
    const std::uint8_t was = original[at];
    for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x7F},
                               static_cast<std::uint8_t>(was + 1)}) {
      if (value == was) continue;
      Block mutated = original;
      mutated[at] = value;
      std::optional<std::vector<WindowDescription>> windows;
      {
        AllocationWatch watch;
        windows = ReadWindowData(mutated);
        largest = std::max(largest, watch.largest());
      }
      if (!windows) {
        ++unreadable;
        unnoticed = false;
        continue;
      }
      if (*windows != *expected) unnoticed = false;
      const Block rewritten = WriteWindowData(*windows);
      EXPECT_EQ(ReadWindowData(rewritten), windows) << "byte " << at << " = " << int{value};
      for (const WindowDescription& window : *windows) {
        for (const UnitRecord& unit : window.units) DecodeAsEveryType(unit.properties);
      }
    }
    if (unnoticed) ++ignored;
  }
  EXPECT_EQ(ignored, 628u);
  EXPECT_GT(unreadable, 0u);
  EXPECT_LE(largest, kAllocationBound * original.size());
}

bool DecodesAsItsType(std::uint32_t type, const std::string& record) {
  switch (type) {
    case 0x00010001:
      return kWindowTable.Decode(record).has_value();
    case 0x00010005:
      return kEditBoxTable.Decode(record).has_value();
    case 0x0001000A:
      return kLabelTable.Decode(record).has_value();
    case 0x0001000B:
      return kButtonTable.Decode(record).has_value();
    default:
      ADD_FAILURE() << "type " << std::hex << type;
      return false;
  }
}

// Every proper prefix of every stored record of the main window fails its type's decoder.
TEST(ReaderRobustness, TruncatedRecordsOfTheMainWindowFailTheirDecoders) {
  const auto windows = ReadWindowData(program::MainWindowData());
  ASSERT_TRUE(windows);
  for (const UnitRecord& unit : (*windows)[0].units) {
    ASSERT_TRUE(DecodesAsItsType(unit.type, unit.properties));
    for (std::size_t length = 1; length < unit.properties.size(); ++length) {
      EXPECT_FALSE(DecodesAsItsType(unit.type, unit.properties.substr(0, length)))
          << std::hex << unit.id << std::dec << ": " << length;
    }
  }
}

// A small description with every field in use: two windows, links, children, comments, tags,
// several bindings, pointer bytes and records.
std::vector<WindowDescription> RichDescription() {
  UnitRecord own;
  own.id = 0x06010000;
  own.type = 0x00010001;
  own.name = "main";
  own.comment = "the window";
  own.left = -5;
  own.top = 7;
  own.width = 300;
  own.height = 200;
  own.mouse_pointer = std::string("\x01\x02\x03\x04\x05", 5);
  own.tag = "tag";
  own.flags = 1;
  own.tab_order = -1;
  own.bindings = {{0, 0}, {-7, kNoRoutine}, {3, 1024}};
  UnitRecord box = own;
  box.id = 0x16010008;
  box.type = 0x00010005;
  box.link = 0x16010009;
  box.container = 0x16010020;
  box.children = {0x16010021, 0x16010022};
  box.properties = kEditBoxTable.Encode({});
  WindowDescription first;
  first.id = 0x52010001;
  first.words = {0x11111111, 0x22222222};
  first.texts = {"one", "two"};
  first.units = {own, box};
  WindowDescription second = first;
  second.id = 0x52010002;
  second.units = {own};
  return {first, second};
}

TEST(ReaderRobustness, EveryFieldOfARichDescriptionReadsBack) {
  const std::vector<WindowDescription> windows = RichDescription();
  EXPECT_EQ(ReadWindowData(WriteWindowData(windows)), windows);
}

// Hand-made blocks, each a small valid one with one thing broken. Markers in the valid block find
// the field to change: the child identifier 0xC0C0C0C0 follows the child count, and so on. An
// input on which window_reader_fuzz ever crashes becomes a row here too (none so far).
struct Fault {
  const char* name;
  std::function<void(Block&)> apply;
  bool reads;
};

Block SmallBlock() {
  UnitRecord own;
  own.id = 0x06010000;
  own.type = 0x00010001;
  own.name = "w";
  own.children = {0xC0C0C0C0};
  own.mouse_pointer = "PPPP";
  own.bindings = {{static_cast<std::int32_t>(0xB1B1B1B1), 0}};
  own.properties = "Q";
  UnitRecord second = own;
  second.id = 0x16010003;
  WindowDescription window;
  window.id = 0x52010001;
  window.units = {own, second};
  return WriteWindowData({&window, 1});
}

void Put(Block& block, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    block.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}
std::uint32_t Get(const Block& block, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | block.at(at + static_cast<std::size_t>(i));
  return value;
}
std::size_t Find(const Block& block, std::uint32_t marker) {
  Block needle(4);
  Put(needle, 0, marker);
  return static_cast<std::size_t>(
      std::search(block.begin(), block.end(), needle.begin(), needle.end()) - block.begin());
}

// Where the small block keeps its window header and first unit.
constexpr std::size_t kTableLength = 0, kFirstText = 20, kUnitCount = 28, kAreaLength = 32;
constexpr std::size_t kOffsets = 44, kArea = 52;  // two identifiers, two offsets
constexpr std::size_t kFirstUnitLength = kArea, kFirstName = kArea + 4 + 24;

const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults = {
      {"the small block as written", [](Block&) {}, true},
      {"empty", [](Block& b) { b.clear(); }, false},
      {"three bytes", [](Block& b) { b.resize(3); }, false},
      {"window table length not a multiple of 8", [](Block& b) { Put(b, kTableLength, 12); },
       false},
      {"window table beyond the block", [](Block& b) { Put(b, kTableLength, 0x7FFFFFF8); }, false},
      {"no windows, bytes left over", [](Block& b) { Put(b, kTableLength, 0); }, false},
      {"a byte after the last window", [](Block& b) { b.push_back(0); }, false},
      {"window text beyond the block", [](Block& b) { Put(b, kFirstText, 0xFFFFFFF0); }, false},
      {"no units", [](Block& b) { Put(b, kUnitCount, 0); }, false},
      {"unit count beyond the block", [](Block& b) { Put(b, kUnitCount, 0xFFFFFFFF); }, false},
      {"unit area beyond the block", [](Block& b) { Put(b, kAreaLength, Get(b, kAreaLength) + 1); },
       false},
      {"unit area shorter than its units",
       [](Block& b) { Put(b, kAreaLength, Get(b, kAreaLength) - 1); }, false},
      {"unit offset beyond the area",
       [](Block& b) { Put(b, kOffsets + 4, Get(b, kAreaLength) + 1); }, false},
      {"unit offset at the very end of the area",
       [](Block& b) { Put(b, kOffsets + 4, Get(b, kAreaLength)); }, false},
      {"second unit overlapping the first", [](Block& b) { Put(b, kOffsets + 4, 0); }, false},
      {"second unit starting inside the first", [](Block& b) { Put(b, kOffsets + 4, 2); }, false},
      {"unit length beyond the area", [](Block& b) { Put(b, kFirstUnitLength, 0x7FFFFFFF); },
       false},
      {"gap between the units",
       [](Block& b) {
         // The first unit one byte shorter: its record loses its last byte, a gap follows.
         Put(b, kFirstUnitLength, Get(b, kFirstUnitLength) - 1);
       },
       true},
      {"name without its terminator", [](Block& b) { Put(b, kFirstUnitLength, 24 + 1); }, false},
      {"name running to the end of the unit",
       [](Block& b) {
         const std::size_t end = kArea + 4 + Get(b, kFirstUnitLength);
         std::fill(b.begin() + kFirstName, b.begin() + static_cast<std::ptrdiff_t>(end), 'x');
       },
       false},
      {"child count beyond the unit", [](Block& b) { Put(b, Find(b, 0xC0C0C0C0) - 4, 0x40000000); },
       false},
      {"child count of 2^32 - 1", [](Block& b) { Put(b, Find(b, 0xC0C0C0C0) - 4, 0xFFFFFFFF); },
       false},
      {"binding count of 2^32 - 1", [](Block& b) { Put(b, Find(b, 0xB1B1B1B1) - 4, 0xFFFFFFFF); },
       false},
      {"pointer length beyond the unit",
       [](Block& b) { Put(b, Find(b, 0x50505050) - 4, 0xFFFFFFFF); }, false},
      {"binding count beyond the unit",
       [](Block& b) { Put(b, Find(b, 0xB1B1B1B1) - 4, 0x20000000); }, false},
      {"unit ending inside its reserved words",
       [](Block& b) {
         const std::size_t end_of_fixed = Find(b, 0xB1B1B1B1) + 8 + 20;
         Put(b, kFirstUnitLength, static_cast<std::uint32_t>(end_of_fixed - kArea - 4 - 1));
       },
       false},
  };
  return faults;
}

TEST(ReaderRobustness, HandMadeFaultsAreRefusedWithoutOversizedAllocations) {
  for (const Fault& fault : Faults()) {
    Block block = SmallBlock();
    fault.apply(block);
    AllocationWatch watch;
    EXPECT_EQ(ReadWindowData(block).has_value(), fault.reads) << fault.name;
    EXPECT_LE(watch.largest(), kAllocationBound * std::max<std::size_t>(block.size(), 16))
        << fault.name;
  }
}

}  // namespace
}  // namespace window
