// The table GBK of the WebAssembly build against the iconv GBK of the Linux build: both
// directions, every one- and two-byte GBK sequence, every character of the BMP, broken input of
// every kind. The two must agree exactly, also in what invalid or unmappable input becomes.
#include "platform/common/gbk_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/common/gbk.h"
#include "platform/common/utf8.h"
#include "tests/support/rows.h"

namespace platform {
namespace {

using testing_support::RowName;

std::string Hex(std::string_view bytes) {
  std::string out;
  char digits[4];
  for (const char c : bytes) {
    std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned char>(c));
    out += digits;
  }
  return out;
}

std::string Hex(std::u16string_view units) {
  std::string out;
  char digits[6];
  for (const char16_t c : units) {
    std::snprintf(digits, sizeof digits, "%04X ", static_cast<unsigned>(c));
    out += digits;
  }
  return out;
}

std::string Shown(const std::optional<std::string>& gbk) {
  return gbk ? "[" + Hex(*gbk) + "]" : "none";
}

// The UTF-8 form of a value, surrogates too (which well-formed UTF-8 never holds): what a
// careless writer would produce.
std::string LooseUtf8(char32_t c) {
  std::string out;
  platform::AppendUtf8(c, out);
  return out;
}

std::u16string Utf16(char32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
          static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
}

// Stops a sweep after a few differences, each of which says what differed.
class Differences {
 public:
  bool Enough() const { return count_ >= 20; }
  void Note(const std::string& what) {
    ++count_;
    ADD_FAILURE() << what;
  }

 private:
  int count_ = 0;
};

// Both directions' GBK -> Unicode of `gbk`, table against iconv.
void CompareDecoding(std::string_view gbk, Differences& differences) {
  const std::string utf8 = gbk_table::GbkToUtf8(gbk);
  if (utf8 != GbkToUtf8(gbk))
    differences.Note("GbkToUtf8 of " + Hex(gbk) + ": table " + Hex(utf8) + ", iconv " +
                     Hex(GbkToUtf8(gbk)));
  const std::u16string utf16 = gbk_table::GbkToUtf16(gbk);
  if (utf16 != GbkToUtf16(gbk))
    differences.Note("GbkToUtf16 of " + Hex(gbk) + ": table " + Hex(utf16) + ", iconv " +
                     Hex(GbkToUtf16(gbk)));
}

void CompareUtf8(std::string_view utf8, Differences& differences) {
  const std::optional<std::string> table = gbk_table::Utf8ToGbk(utf8);
  if (table != Utf8ToGbk(utf8))
    differences.Note("Utf8ToGbk of " + Hex(utf8) + ": table " + Shown(table) + ", iconv " +
                     Shown(Utf8ToGbk(utf8)));
  if (gbk_table::GbkLength(utf8) != GbkLength(utf8))
    differences.Note("GbkLength of " + Hex(utf8) + " differs");
}

void CompareUtf16(std::u16string_view utf16, Differences& differences) {
  const std::optional<std::string> table = gbk_table::Utf16ToGbk(utf16);
  if (table != Utf16ToGbk(utf16))
    differences.Note("Utf16ToGbk of " + Hex(utf16) + ": table " + Shown(table) + ", iconv " +
                     Shown(Utf16ToGbk(utf16)));
}

TEST(GbkTable, DecodesEveryOneAndTwoByteSequenceAsIconvDoes) {
  Differences differences;
  int characters = 0;  // two-byte sequences that are one character
  for (int first = 0; first < 0x100 && !differences.Enough(); ++first) {
    CompareDecoding(std::string(1, static_cast<char>(first)), differences);
    for (int second = 0; second < 0x100 && !differences.Enough(); ++second) {
      const std::string pair{static_cast<char>(first), static_cast<char>(second)};
      CompareDecoding(pair, differences);
      const std::u16string decoded = GbkToUtf16(pair);
      if (first >= 0x81 && decoded.size() == 1 && decoded[0] != 0xFFFD) ++characters;
    }
  }
  // Every two-byte code of GBK is there: the sweep saw what it is meant to see.
  EXPECT_EQ(characters, 21791);
}

struct OddRow {
  const char* name;
  std::string gbk;
};

class OddSequence : public ::testing::TestWithParam<OddRow> {};

TEST_P(OddSequence, DecodesAsIconvDoes) {
  Differences differences;
  CompareDecoding(GetParam().gbk, differences);
  // Whatever it becomes, every byte is accounted for: nothing vanishes, nothing is invented.
  EXPECT_FALSE(gbk_table::GbkToUtf16(GetParam().gbk).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Broken, OddSequence,
    ::testing::Values(OddRow{"lead_byte_alone", "\x81"}, OddRow{"lead_byte_at_the_end", "12\xB0"},
                      OddRow{"lead_byte_before_ascii",
                             "\xB0"
                             "1"},
                      OddRow{"lead_byte_before_0x7F", "\xB0\x7F"},
                      OddRow{"lead_byte_before_0xFF", "\xB0\xFF"},
                      OddRow{"lead_byte_before_a_character", "\xB0\xB0\xA1"},
                      OddRow{"byte_0xFF", "\xFF"},
                      OddRow{"byte_0xFF_in_the_middle",
                             "1\xFF"
                             "2"},
                      OddRow{"euro_byte_between_characters", "\xB0\xA1\x80\xB0\xA1"},
                      OddRow{"unmapped_code_then_ascii",
                             "\xA2\xA0"
                             "5"},
                      OddRow{"unmapped_code_whose_trail_is_a_lead", "\xA2\xAB\xA1"},
                      OddRow{"lead_bytes_only", "\x81\x81\x81"},
                      OddRow{"nul_between_characters", std::string("\xB0\xA1\0\xB0\xA1", 5)}),
    RowName());

TEST(GbkTable, DecodesMixedRandomBytesAsIconvDoes) {
  // Short runs of the bytes where decoding decides something: leads, trails on both sides of
  // 0x7F, the euro byte, 0xFF, ASCII; every way one character's end meets the next one's start.
  const unsigned char alphabet[] = {0x00, 0x31, 0x40, 0x7E, 0x7F, 0x80, 0x81, 0xA0, 0xA1,
                                    0xA2, 0xAA, 0xB0, 0xD7, 0xF8, 0xFE, 0xFF, 0xA6, 0xA8};
  std::mt19937 random(20261230);
  Differences differences;
  for (int i = 0; i < 100000 && !differences.Enough(); ++i) {
    std::string gbk(1 + random() % 7, '\0');
    for (char& c : gbk) c = static_cast<char>(alphabet[random() % sizeof alphabet]);
    CompareDecoding(gbk, differences);
  }
}

TEST(GbkTable, EncodesEveryCharacterOfTheBmpAsIconvDoes) {
  Differences differences;
  int encoded = 0;
  for (char32_t c = 0; c < 0x10000 && !differences.Enough(); ++c) {
    CompareUtf8(LooseUtf8(c), differences);
    CompareUtf16(Utf16(c), differences);
    // In a text, so that what comes before and after is converted as well.
    CompareUtf8("a" + LooseUtf8(c) + "\xE4\xB8\xAD", differences);
    if (gbk_table::GbkBytesOf(c) != GbkBytesOf(c))
      differences.Note("GbkBytesOf(U+" + Hex(Utf16(c)) + "): table " +
                       std::to_string(gbk_table::GbkBytesOf(c)) + ", iconv " +
                       std::to_string(GbkBytesOf(c)));
    if (Utf8ToGbk(LooseUtf8(c))) ++encoded;
  }
  // The 21791 two-byte codes, the 128 ASCII characters and the euro sign.
  EXPECT_EQ(encoded, 21791 + 128 + 1);
}

TEST(GbkTable, TreatsCharactersBeyondTheBmpAsIconvDoes) {
  Differences differences;
  std::vector<char32_t> astral = {0x10000, 0x1F600, 0x20000, 0x2A6D6, 0x10FFFF};
  for (char32_t c = 0x10000; c <= 0x10FFFF; c += 0x1011) astral.push_back(c);
  // The tag characters, which iconv leaves out of the text, and their neighbours.
  for (char32_t c = 0xDFFF0; c <= 0xE008F; ++c) astral.push_back(c);
  for (const char32_t c : astral) {
    CompareUtf8(LooseUtf8(c), differences);
    CompareUtf16(Utf16(c), differences);
    CompareUtf8("1" + LooseUtf8(c) + "2", differences);
    CompareUtf16(u"1" + Utf16(c) + u"2", differences);
    EXPECT_EQ(gbk_table::GbkBytesOf(c), GbkBytesOf(c)) << std::hex << static_cast<unsigned>(c);
  }
  // Beyond Unicode: values no text holds.
  for (const char32_t c : {0x110000u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    EXPECT_EQ(gbk_table::GbkBytesOf(c), GbkBytesOf(c)) << std::hex << static_cast<unsigned>(c);
}

struct BrokenUtf8Row {
  const char* name;
  std::string utf8;
};

class BrokenUtf8 : public ::testing::TestWithParam<BrokenUtf8Row> {};

TEST_P(BrokenUtf8, HasNoGbkFormAsWithIconv) {
  Differences differences;
  CompareUtf8(GetParam().utf8, differences);
  EXPECT_EQ(gbk_table::Utf8ToGbk(GetParam().utf8), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenUtf8,
    ::testing::Values(BrokenUtf8Row{"overlong_nul", "\xC0\x80"},
                      BrokenUtf8Row{"overlong_slash", "\xC1\xAF"},
                      BrokenUtf8Row{"overlong_three_bytes", "\xE0\x80\xAF"},
                      BrokenUtf8Row{"overlong_four_bytes", "\xF0\x80\x80\xAF"},
                      BrokenUtf8Row{"lone_continuation", "1\x80"},
                      BrokenUtf8Row{"cut_short_at_the_end", "1\xE4\xB8"},
                      BrokenUtf8Row{"cut_short_before_ascii",
                                    "\xE4\xB8"
                                    "1"},
                      BrokenUtf8Row{"surrogate_half", "\xED\xA0\x80"},
                      BrokenUtf8Row{"beyond_unicode", "\xF4\x90\x80\x80"},
                      BrokenUtf8Row{"byte_F5", "\xF5\x80\x80\x80"},
                      BrokenUtf8Row{"five_byte_form", "\xF8\x88\x80\x80\x80"},
                      BrokenUtf8Row{"byte_FE", "\xFE"}, BrokenUtf8Row{"byte_FF", "\xFF"},
                      BrokenUtf8Row{"gbk_bytes_themselves", "\xC9\xED\xB8\xDF"}),
    RowName());

struct BrokenUtf16Row {
  const char* name;
  std::u16string utf16;
};

class BrokenUtf16 : public ::testing::TestWithParam<BrokenUtf16Row> {};

TEST_P(BrokenUtf16, HasNoGbkFormAsWithIconv) {
  Differences differences;
  CompareUtf16(GetParam().utf16, differences);
  EXPECT_EQ(gbk_table::Utf16ToGbk(GetParam().utf16), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenUtf16,
                         ::testing::Values(BrokenUtf16Row{"high_surrogate_alone",
                                                          u"1\xD800"
                                                          u"2"},
                                           BrokenUtf16Row{"high_surrogate_at_the_end",
                                                          u"\x4E2D\xDBFF"},
                                           BrokenUtf16Row{"low_surrogate_alone", u"\xDC00"},
                                           BrokenUtf16Row{"pair_reversed", u"\xDC00\xD800"},
                                           BrokenUtf16Row{"pair_beyond_the_bmp", u"\xD83D\xDE00"}),
                         RowName());

}  // namespace
}  // namespace platform
