// ToText over every argument type: the texts by bit pattern, and the memory rules of the result
// (one block of exactly length + 1 bytes, null for an empty text, only the address written).
#include "commands/to_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame/process/value_host.h"
#include "frame/values/memory.h"
#include "platform/sim/sim_platform.h"

namespace commands {
namespace {

using frame::TypedValue;

// The sim heap, with the size of every block asked for.
class RecordingPlatform : public platform::sim::SimPlatform {
 public:
  // Notes the size as requested and then lets the sim heap do the work, so its count of
  // outstanding blocks still covers each block.
  void* HeapAllocate(std::size_t size) override {
    sizes.push_back(size);
    return SimPlatform::HeapAllocate(size);
  }
  std::vector<std::size_t> sizes;
};

// Each test gets a fresh platform, and TextOf frees each text it reads. A test that calls ToText
// itself has to free the result, or TearDown reports it.
class ToTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto platform = std::make_unique<RecordingPlatform>();
    // The raw pointer is taken before the move, because the unique_ptr is empty once Install has
    // the platform.
    platform_ = platform.get();
    platform::Install(std::move(platform));
    frame::InstallFrameValueHost();
  }
  void TearDown() override {
    // Looked up before Uninstall, since the fixture does not own the platform and platform_ may
    // not be used after it is removed.
    EXPECT_EQ(0u, platform_->heap.Outstanding()) << "a text was not released";
    platform::Uninstall();
  }

  // Calls ToText as CallCommand does and checks the result slot; "(null)" for no text.
  std::string TextOf(const TypedValue& value) {
    // Forgets the sizes of earlier calls, so that the list compared below holds only what this one
    // call asked for.
    platform_->sizes.clear();
    const TypedValue slot = frame::CallCommand(&ToText, value);
    EXPECT_EQ(0u, slot.type) << "the type code stays 0";
    const char* text = slot.AsText();
    if (text == nullptr) {
      EXPECT_TRUE(platform_->sizes.empty()) << "no text allocates nothing";
      return "(null)";
    }
    // The copy has to be made before FreeMemory, as the block is gone after it.
    const std::string result(text);
    // Comparing whole lists checks the number of blocks and the size at once: "19.5918" has 7
    // characters, so the list must be exactly {8}. A second, temporary block would fail even if it
    // had been freed.
    EXPECT_EQ(std::vector<std::size_t>{result.size() + 1}, platform_->sizes)
        << "one block of length + 1 bytes for \"" << result << "\"";
    frame::FreeMemory(text);
    return result;
  }

  // The text is compared by content with a std::string, so it must not be a null pointer; a row
  // that expects no text says "(null)", the marker that TextOf returns.
  struct Case {
    TypedValue value;
    const char* text;
  };
  void ExpectTexts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(c.text, TextOf(c.value))
          << "type " << std::hex << c.value.type << " bits " << c.value.Bits();
    }
  }

  // Not owned; valid from SetUp until the Uninstall in TearDown.
  RecordingPlatform* platform_ = nullptr;
};

// Arguments are given as bit patterns because NaN payloads, signs of zero and exact neighbours
// such as 0x4193334D and 0x41933352 are hard to state as literals.
TypedValue SingleBits(std::uint32_t bits) { return TypedValue::Of(frame::kTypeSingle, bits); }
TypedValue DoubleBits(std::uint64_t bits) { return TypedValue::Of(frame::kTypeDouble, bits); }
TypedValue DateBits(std::uint64_t bits) { return TypedValue::Of(frame::kTypeDateTime, bits); }

TEST_F(ToTextTest, Singles) {
  // Six significant digits, with trailing zeros dropped: 123456.703125 gives "123457". The
  // exponent form is chosen after rounding, so 999999.5 becomes "1e+006" while 99999.953125 stays
  // "100000". Exponents have at least three digits. All NaNs give the same text here, without sign
  // or kind.
  ExpectTexts({
      {SingleBits(0x419CBC15), "19.5918"},       // 19.59183692932129
      {SingleBits(0x41C1C589), "24.2215"},       // 24.221452713012695
      {SingleBits(0x41933333), "18.4"},          // 18.3999996185302734375
      {SingleBits(0x4193334D), "18.4"},          // 18.400049209594727
      {SingleBits(0x41933352), "18.4001"},       // 18.40005874633789
      {SingleBits(0x3B006596), "0.00195918"},    // 0.00195918
      {SingleBits(0x42C80000), "100"},           // 100
      {SingleBits(0x3F000000), "0.5"},           // 0.5
      {SingleBits(0x47F1205A), "123457"},        // 123456.703125
      {SingleBits(0x497423F8), "1e+006"},        // 999999.5
      {SingleBits(0x4996B438), "1.23457e+006"},  // 1234567
      {SingleBits(0x47C34FFA), "100000"},        // 99999.953125
      {SingleBits(0x374F2040), "1.23457e-005"},  // 0.00001234567
      {SingleBits(0x4C64E1C0), "6e+007"},        // 60000000
      {SingleBits(0x7F7FFFFF), "3.40282e+038"},  // the largest single
      {SingleBits(0x00800000), "1.17549e-038"},  // the smallest normal
      {SingleBits(0x007FFFFF), "1.17549e-038"},  // the largest subnormal
      {SingleBits(0x00000023), "5e-044"},        // 4.904e-44
      {SingleBits(0x00000002), "0"},             // 2.8e-45
      // A negative one rounds to 0 too, but the scaling back divides 0 by -10^44: "-0".
      {SingleBits(0x80000002), "-0"},
      {SingleBits(0x00000000), "0"},
      {SingleBits(0x80000000), "0"},  // -0 loses its sign
      {SingleBits(0xC19CBC15), "-19.5918"},
      {SingleBits(0x7F800000), "1.#INF"},
      {SingleBits(0xFF800000), "-1.#INF"},
      {SingleBits(0x7FC00000), "1.#QNAN"},
      {SingleBits(0xFFC00000), "1.#QNAN"},  // the default NaN
      {SingleBits(0xFF800001), "1.#QNAN"},  // signaling, negative
      {SingleBits(0x7FBFFFFF), "1.#QNAN"},
  });
}

TEST_F(ToTextTest, Doubles) {
  // Thirteen significant digits: 1234567890123 just fits the fixed form, while 12345678901234 has
  // one digit too many and becomes "1.234567890123e+013". Unlike singles, doubles keep the sign of
  // -0 and of a NaN, and the quiet bit decides between QNAN and SNAN. Only the negative quiet NaN
  // with no other payload bit is "-1.#IND"; one more bit makes it "-1.#QNAN".
  ExpectTexts({
      {DoubleBits(0x3FB999999999999A), "0.1"},
      {DoubleBits(0x3FD5555555555555), "0.3333333333333"},  // 1/3
      {DoubleBits(0x4271F71FB04CB000), "1234567890123"},
      {DoubleBits(0x42A674E79C5FE400), "1.234567890123e+013"},
      {DoubleBits(0xFFF8000000000000), "-1.#IND"},
      {DoubleBits(0x7FF8000000000000), "1.#QNAN"},
      {DoubleBits(0xFFF8000000000001), "-1.#QNAN"},
      {DoubleBits(0x7FF0000000000001), "1.#SNAN"},
      {DoubleBits(0xFFF4000000000000), "-1.#SNAN"},
      {DoubleBits(0x7FF0000000000000), "1.#INF"},
      {DoubleBits(0xFFF0000000000000), "-1.#INF"},
      {DoubleBits(0x0000000000000000), "0"},
      {DoubleBits(0x8000000000000000), "-0"},
      {DoubleBits(0x7FEFFFFFFFFFFFFF), "1.797693134862e+308"},
      {DoubleBits(0x0000000000000001), "4.940656458412e-324"},
      {DoubleBits(0x3F1A36E2EB1C432D), "0.0001"},  // 1e-4: still the fixed form
      {DoubleBits(0x3EE4F8B588E368F1), "1e-005"},
      {DoubleBits(0xC2A674E79C5FE400), "-1.234567890123e+013"},
  });
}

TEST_F(ToTextTest, OtherTypes) {
  // The wide patterns show where reading stops: 0xFFFFFF05 is 5 as a byte, 0x18000 keeps 0x8000
  // and so is -32768 as a short, and 0x1FFFFFFFF is -1 as an integer. The smallest values are
  // written as a subtraction because their magnitude does not fit the signed type.
  ExpectTexts({
      {TypedValue::Integer(-5), "-5"},
      {TypedValue::Integer(-2147483647 - 1), "-2147483648"},
      {TypedValue::Byte(200), "200"},
      // Only the bytes of the type are read.
      {TypedValue::Of(frame::kTypeByte, 0xFFFFFF05), "5"},
      {TypedValue::Of(frame::kTypeShort, 0x18000), "-32768"},
      {TypedValue::Of(frame::kTypeInteger, 0x1FFFFFFFFu), "-1"},
      {TypedValue::Long(-9223372036854775807 - 1), "-9223372036854775808"},
      {TypedValue::Long(1234567890123456789), "1234567890123456789"},
      {TypedValue::Bool(true), "\xD5\xE6"},                        // 真
      {TypedValue::Of(frame::kTypeBool, 7), "\xD5\xE6"},           // 真
      {TypedValue::Of(frame::kTypeBool, 1ull << 32), "\xBC\xD9"},  // 假: the high half is not read
      {TypedValue::Bool(false), "\xBC\xD9"},                       // 假
      {TypedValue::Text(""), "(null)"},
      {TypedValue::Text(nullptr), "(null)"},
      {TypedValue::Text("\xC4\xE3\xCC\xAB\xCA\xDD\xC1\xCB"),
       "\xC4\xE3\xCC\xAB\xCA\xDD\xC1\xCB"},  // 你太瘦了
      {TypedValue::Omitted(), "(null)"},
      {TypedValue::Of(frame::kTypeRoutine, 0x1234), "(null)"},
      {TypedValue::Window(0x52010001), "(null)"},
      {TypedValue::Of(frame::kTypeEditBox, 0), "(null)"},
      {TypedValue::Of(0x80000007, 42), "(null)"},
  });
}

// GBK texts of dates: 年 月 日, then 时 分 秒.
std::string Date(int year, int month, int day) {
  // 40 bytes are enough for any three ints: 3 * 11 characters, 6 bytes of GBK and the final zero.
  // The numbers are not padded, so March is "3", not "03".
  char text[40];
  std::snprintf(text, sizeof text, "%d\xC4\xEA%d\xD4\xC2%d\xC8\xD5", year, month, day);
  return text;
}
std::string Time(int hour) { return std::to_string(hour) + "\xCA\xB1"; }
// Each longer form extends the shorter one, as in the result itself: minutes appear only if they
// or the seconds are not zero, and a time of midnight is left out altogether.
std::string Time(int hour, int minute) { return Time(hour) + std::to_string(minute) + "\xB7\xD6"; }
std::string Time(int hour, int minute, int second) {
  return Time(hour, minute) + std::to_string(second) + "\xC3\xEB";
}
TypedValue DateOf(double days) { return DateBits(std::bit_cast<std::uint64_t>(days)); }

TEST_F(ToTextTest, DateTimes) {
  struct DateCase {
    TypedValue value;
    std::string text;
  };
  // Whole days count from 1899-12-30 and the fraction is the time of day. For a negative value the
  // fraction still runs forward: -1.25 is one day back, 1899-12-29, plus 0.25 day, so 6 o'clock.
  // Values out of range stop at the years 100 and 9999, and NaN goes to the upper end.
  const DateCase cases[] = {
      {DateBits(0x0000000000000000), Date(1899, 12, 30)},
      {DateBits(0x3FE0000000000000), Date(1899, 12, 30) + Time(12)},  // 0.5
      {DateBits(0x3FFC000000000000), Date(1899, 12, 31) + Time(18)},  // 1.75
      {DateOf(-1.25), Date(1899, 12, 29) + Time(6)},
      {DateOf(45000.5 + 90.0 / 86400), Date(2023, 3, 15) + Time(12, 1, 30)},
      {DateOf(36526 + 600.0 / 86400), Date(2000, 1, 1) + Time(0, 10)},
      {DateOf(2958465), Date(9999, 12, 31)},
      {DateOf(1e300), Date(9999, 12, 31)},
      {DateBits(0x7FF8000000000000), Date(9999, 12, 31)},  // NaN
      {DateBits(0xFFF0000000000000), Date(100, 1, 1)},     // -inf
      {DateOf(-657434), Date(100, 1, 1)},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(c.text, TextOf(c.value)) << std::hexfloat << c.value.AsDouble();
  }
}

// Bytes and numeric arrays: the raw data up to the first zero byte.
TEST_F(ToTextTest, RawBytes) {
  // The layout ToText reads through the address: the count at offset 4 is in elements, not bytes,
  // and the data starts at offset 8. The blocks carry extra characters after the counted ones, so
  // reading too far changes the text.
  struct Block {
    std::uint32_t word;
    std::uint32_t count;
    unsigned char data[12];
  };
  const Block abc = {1, 3, {'a', 'b', 'c', 'd'}};
  const Block stops_at_zero = {1, 5, {'x', 'y', 0, 'z', 'w'}};
  const Block first_zero = {1, 4, {0, 'a', 'b', 'c'}};
  const Block empty = {1, 0, {'a'}};
  // Two 32-bit elements: eight bytes, not two.
  const Block integers = {1, 2, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}};
  const Block shorts = {1, 3, {'a', 'b', 'c', 'd', 'e', 'f', 'g'}};
  const Block doubles = {1, 1, {'d', 'o', 'u', 'b', 'l', 'e', '!', '?', '#'}};
  // The value holds only the address of the block, so the block has to outlive the call.
  const auto address = [](std::uint32_t type, const Block& block) {
    return TypedValue::Address(type, &block);
  };
  // The byte length is count times element size: 3 shorts give "abcdef", and 1 double gives 8
  // bytes, without the '#'. The long array claims 5 * 8 = 40 bytes but data has 12, so the scan
  // must end at the zero at index 2 and not look at the full length first.
  ExpectTexts({
      {address(frame::kTypeBytes, abc), "abc"},
      {address(frame::kTypeBytes, stops_at_zero), "xy"},
      {address(frame::kTypeBytes, first_zero), "(null)"},
      {address(frame::kTypeBytes, empty), "(null)"},
      {TypedValue::Address(frame::kTypeBytes, nullptr), "(null)"},
      {address(frame::kTypeInteger | frame::kArrayFlag, integers), "12345678"},
      {address(frame::kTypeSingle | frame::kArrayFlag, integers), "12345678"},
      {address(frame::kTypeShort | frame::kArrayFlag, shorts), "abcdef"},
      {address(frame::kTypeByte | frame::kArrayFlag, shorts), "abc"},
      {address(frame::kTypeDouble | frame::kArrayFlag, doubles), "double!?"},
      {address(frame::kTypeLong | frame::kArrayFlag, stops_at_zero), "xy"},
      {TypedValue::Address(frame::kTypeDouble | frame::kArrayFlag, nullptr), "(null)"},
      // Arrays of other types give no text.
      {address(frame::kTypeText | frame::kArrayFlag, abc), "(null)"},
      {address(frame::kTypeBytes | frame::kArrayFlag, abc), "(null)"},
      {address(frame::kTypeBool | frame::kArrayFlag, abc), "(null)"},
  });
}

// The value field carries the whole address, and the command writes nothing beyond it.
TEST_F(ToTextTest, WritesOnlyTheAddress) {
  TypedValue slot;
  // The command is called directly on a patterned slot, so that bytes it leaves alone can be told
  // from bytes it sets to zero.
  std::memset(&slot, 0xAB, sizeof slot);
  const TypedValue argument = TypedValue::Integer(42);
  ToText(&slot, 1, &argument);
  EXPECT_EQ(0xABABABABu, slot.type);
  const char* text = slot.AsText();
  ASSERT_NE(nullptr, text);
  EXPECT_STREQ("42", text);
  frame::FreeMemory(text);

  // Filled again so that the null address must come from this second call; Bits() being 0 also
  // proves that the upper half of the field was written.
  std::memset(&slot, 0xAB, sizeof slot);
  const TypedValue empty = TypedValue::Text("");
  ToText(&slot, 1, &empty);
  EXPECT_EQ(0u, slot.Bits()) << "no text is a null address";
  EXPECT_EQ(0xABABABABu, slot.type);
}

// A text argument is copied, never lent out.
TEST_F(ToTextTest, CopiesText) {
  char source[] = "abc";
  const TypedValue slot = frame::CallCommand(&ToText, TypedValue::Text(source));
  ASSERT_NE(static_cast<const void*>(source), slot.AsAddress());
  // Changing the source afterwards shows up a result that still shares its memory, even at a
  // different address.
  source[0] = 'x';
  EXPECT_STREQ("abc", slot.AsText());
  frame::FreeMemory(slot.AsText());
}

}  // namespace
}  // namespace commands
