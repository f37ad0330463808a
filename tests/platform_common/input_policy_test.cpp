// What an edit box takes of what is entered, written once for every backend: the GBK counting,
// the characters a box shows, the case conversion, the first line and the limit.
#include "platform/common/input_policy.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "platform/common/gbk.h"
#include "tests/support/rows.h"
#include "tests/support/units.h"

namespace platform {
namespace {

using testing_support::RowName;
using testing_support::Units;

// GBK bytes are the unit of max_bytes, and zero or less stands for the toolkit's limit. The
// defaults give a single line box that leaves the case alone, so a row names only what it tests.
EditStyle Style(int max_bytes, bool multi_line = false, int case_conversion = 0) {
  EditStyle style;
  style.max_bytes = max_bytes;
  style.multi_line = multi_line;
  style.case_conversion = case_conversion;
  return style;
}

// One call of FittingPart and its result. kept_bytes is the GBK length of the text that stays in
// the box beside the entry; it uses up the limit before the entry does. With 3 kept of 4, one byte
// is left, so "12" gives "1".
struct FitRow {
  const char* name;
  std::u16string entered;
  int kept_bytes;
  EditStyle style;
  std::u16string taken;
};

class FittingPartTable : public ::testing::TestWithParam<FitRow> {};

TEST_P(FittingPartTable, TakesWhatShowsFitsAndHasAGbkForm) {
  const FitRow& row = GetParam();
  // Units is applied to both sides, so the result and the expectation are compared in the same
  // form.
  EXPECT_EQ(Units(FittingPart(row.entered, row.kept_bytes, row.style)), Units(row.taken));
}

// Values for the case_conversion of an EditStyle; 0, the default of Style, converts nothing.
constexpr int kLower = 1;
constexpr int kUpper = 2;

// Two outcomes must be kept apart. A character that is not shown is skipped and the text after it
// is still taken, but a character without a GBK form, or one with no room left, ends the text. So
// "12\n3" with limit 3 gives "12": the break needs two bytes, and the 3 behind it is not taken
// although it would fit. Rows with Style(0, true) have no limit of their own, so only the handling
// of tabs, breaks and controls decides them. Literals are split after \x escapes because such an
// escape swallows every hex digit that follows.
INSTANTIATE_TEST_SUITE_P(
    OfTheTable, FittingPartTable,
    ::testing::Values(
        // The limit, in GBK bytes.
        FitRow{"a start within the limit", u"123456", 0, Style(4), u"1234"},
        FitRow{"all of a short text", u"60", 0, Style(4), u"60"},
        FitRow{"two bytes for a Chinese character", u"身高x", 0, Style(4), u"身高"},
        FitRow{"no half of a two byte character", u"1身", 0, Style(2), u"1"},
        FitRow{"full width digits count two", u"６０kg", 0, Style(4), u"６０"},
        // What stays of the box's text counts too.
        FitRow{"kept bytes leave room", u"12", 3, Style(4), u"1"},
        FitRow{"kept bytes fill the box", u"1", 4, Style(4), u""},
        FitRow{"kept bytes and a two byte character", u"身", 3, Style(4), u""},
        // No GBK form: the text ends there.
        FitRow{"a Hangul syllable ends the text", u"1한2", 0, Style(4), u"1"},
        FitRow{"a character beyond the BMP ends the text", u"1😀2", 0, Style(4), u"1"},
        FitRow{"a lone surrogate ends the text",
               u"1\xD800"
               u"2",
               0, Style(4), u"1"},
        FitRow{"no GBK form first refuses all", u"한12", 0, Style(4), u""},
        // Control characters are left out.
        FitRow{"C0 controls",
               u"\x01\x02\x1b"
               u"1.7",
               0, Style(4), u"1.7"},
        FitRow{"delete and C1 controls",
               u"\x7f\x85"
               u"60",
               0, Style(4), u"60"},
        FitRow{"a multi line box shows a tab", u"6\t0", 0, Style(0, true), u"6\t0"},
        FitRow{"a multi line box leaves out other controls",
               u"6\x07"
               u"0",
               0, Style(0, true), u"60"},
        // Invisible format characters are left out like control characters.
        FitRow{"a zero width space before a number", u"\u200B1.7", 0, Style(4), u"1.7"},
        FitRow{"a byte order mark", u"\uFEFF60", 0, Style(4), u"60"},
        FitRow{"a left to right mark", u"1\u200E.7", 0, Style(4), u"1.7"},
        FitRow{"a soft hyphen",
               u"6\u00AD"
               u"0",
               0, Style(4), u"60"},
        FitRow{"a pair of tag characters", u"\U000E0067\U000E00626", 0, Style(4), u"6"},
        FitRow{"an Arabic number sign",
               u"\u0600"
               u"12",
               0, Style(4), u"12"},
        // A single line takes the first line.
        FitRow{"up to CR LF", u"6\r\n0", 0, Style(4), u"6"},
        FitRow{"up to LF", u"6\n0", 0, Style(4), u"6"},
        FitRow{"up to CR", u"6\r0", 0, Style(4), u"6"},
        FitRow{"up to a tab", u"6\t0", 0, Style(4), u"6"},
        FitRow{"a line break first leaves nothing", u"\n60", 0, Style(4), u""},
        // A multi-line box: every line break is CR LF, two bytes, whole or not at all.
        FitRow{"LF becomes CR LF", u"6\n0", 0, Style(0, true), u"6\r\n0"},
        FitRow{"CR becomes CR LF", u"6\r0", 0, Style(0, true), u"6\r\n0"},
        FitRow{"CR LF stays", u"6\r\n0", 0, Style(0, true), u"6\r\n0"},
        FitRow{"LF CR is two breaks", u"6\n\r0", 0, Style(0, true), u"6\r\n\r\n0"},
        FitRow{"a break that fits", u"12\n3", 0, Style(4, true), u"12\r\n"},
        FitRow{"no half of a break", u"12\n3", 0, Style(3, true), u"12"},
        // The case conversion, as the edit control makes it.
        FitRow{"ASCII to upper", u"1ab", 0, Style(4, false, kUpper), u"1AB"},
        FitRow{"ASCII to lower", u"1AB", 0, Style(4, false, kLower), u"1ab"},
        FitRow{"full width to upper", u"ａｂ", 0, Style(4, false, kUpper), u"ＡＢ"},
        FitRow{"full width to lower", u"ＡＢ", 0, Style(4, false, kLower), u"ａｂ"},
        FitRow{"Greek to upper", u"αβ", 0, Style(4, false, kUpper), u"ΑΒ"},
        FitRow{"Greek to lower", u"ΑΒ", 0, Style(4, false, kLower), u"αβ"},
        FitRow{"Cyrillic to upper", u"ёж", 0, Style(4, false, kUpper), u"ЁЖ"},
        FitRow{"Cyrillic to lower", u"ЁЖ", 0, Style(4, false, kLower), u"ёж"},
        FitRow{"no case leaves letters", u"aB", 0, Style(4), u"aB"},
        FitRow{"Chinese has no case", u"身a", 0, Style(4, false, kUpper), u"身A"},
        // The micro sign has no GBK form, and the edit control makes nothing of it: its upper
        // case, Greek capital mu, goes back to small mu.
        FitRow{"no one way mapping", u"\u00B5", 0, Style(4, false, kUpper), u""},
        // No limit set: the toolkit's.
        FitRow{"the toolkit limit when none is set", u"12", kToolkitLimit - 1, Style(0), u"1"}),
    RowName());

// Zero and negative limits both fall back to the toolkit's, so neither means a box that takes
// nothing.
TEST(Limit, IsTheStylesOrTheToolkits) {
  EXPECT_EQ(LimitOf(Style(4)), 4);
  EXPECT_EQ(LimitOf(Style(0)), kToolkitLimit);
  EXPECT_EQ(LimitOf(Style(-1)), kToolkitLimit);
  // One digit more than the limit goes in, each of one byte, so exactly the last must be cut. This
  // ties FittingPart to the same fallback that LimitOf reports.
  EXPECT_EQ(FittingPart(std::u16string(kToolkitLimit + 1, u'7'), 0, Style(0)).size(),
            static_cast<std::size_t>(kToolkitLimit));
}

// The index counts UTF-16 units, not characters, so it can point at either half of a surrogate
// pair.
struct WidthRow {
  const char* name;
  std::u16string text;
  std::size_t index;
  CharacterWidth width;
};

class WidthTable : public ::testing::TestWithParam<WidthRow> {};

TEST_P(WidthTable, CountsGbkBytesAndUnits) {
  const WidthRow& row = GetParam();
  // The fields are compared one by one, so that a failure tells which of the three is wrong.
  const CharacterWidth width = WidthAt(row.text, row.index);
  EXPECT_EQ(width.bytes, row.width.bytes);
  EXPECT_EQ(width.units, row.width.units);
  EXPECT_EQ(width.has_gbk_form, row.width.has_gbk_form);
}

// A character without a GBK form still counts one byte, and has_gbk_form tells it from a real one
// byte character. The units are the step to the next character: 2 for a whole pair, 1 for a lone
// surrogate, so a walk through broken text still advances and does not swallow the "a" after a
// lone high half.
INSTANTIATE_TEST_SUITE_P(
    OfTheTable, WidthTable,
    ::testing::Values(WidthRow{"ASCII", u"a", 0, {1, 1, true}},
                      WidthRow{"Chinese", u"身", 0, {2, 1, true}},
                      WidthRow{"full width", u"６", 0, {2, 1, true}},
                      WidthRow{"Hangul without a form", u"한", 0, {1, 1, false}},
                      WidthRow{"a pair beyond the BMP", u"😀", 0, {1, 2, false}},
                      WidthRow{"a lone high surrogate",
                               u"\xD83D"
                               u"a",
                               0,
                               {1, 1, false}},
                      WidthRow{"a lone low surrogate", u"a\xDE00", 1, {1, 1, false}}),
    RowName());

// The text has 7 valid indices, 0 to 6 with the end, and 6 bytes: a is 1, 身 is 2, b is 1, the pair
// is 1 and c is 1. The two directions are not exact inverses: index 4 gives offset 5, and offset 5
// gives index 5, the c.
TEST(GbkOffsets, CountBytesAndGoToTheStartOfACharacter) {
  const std::u16string text = u"a身b😀c";  // bytes 0, 1-2, 3, 4 (the pair, as "?"), 5
  EXPECT_EQ(GbkBytes(text), 6);
  // Index 4, the pair's second half, is past the pair's byte.
  const int offset_of_index[] = {0, 1, 3, 4, 5, 5, 6};
  // The last index is the text's length and must give the whole byte count, 6, because a caret can
  // stand at the end.
  for (std::size_t index = 0; index < std::size(offset_of_index); ++index)
    EXPECT_EQ(GbkOffsetOf(text, index), offset_of_index[index]) << "index " << index;
  // Offset 2 is inside 身; 7 beyond the text.
  const std::size_t index_of_offset[] = {0, 1, 1, 2, 3, 5, 6, 6};
  // An offset inside a character goes back to its start, so no edit can begin between the two
  // bytes of 身. An offset beyond the end is held to the length, 6.
  for (int offset = 0; offset < static_cast<int>(std::size(index_of_offset)); ++offset)
    EXPECT_EQ(IndexOfGbkOffset(text, offset), index_of_offset[offset]) << "offset " << offset;
}

// Only tab, CR and LF depend on the kind of box. Many rows stand in neighbouring pairs that fix
// where a range ends: 0x9F is refused and 0xA0 shown, 0x200A shown and 0x200B refused, 0xE007F
// refused and 0xE0080 shown. Whoever changes a range must keep both sides of its edge.
TEST(Shows, NoControlNorFormatCharacter) {
  const struct {
    char32_t code_point;
    bool single_line;
    bool multi_line;
  } rows[] = {
      {U'a', true, true},     {U'身', true, true},     {U'\t', false, true},
      {U'\r', false, true},   {U'\n', false, true},    {0x01, false, false},
      {0x7F, false, false},   {0x9F, false, false},    {0xA0, true, true},
      {0x00AD, false, false}, {0x200B, false, false},  {0x200A, true, true},
      {0x2010, true, true},   {0x202E, false, false},  {0x2060, false, false},
      {0x2065, true, true},   {0xFEFF, false, false},  {0xFFFB, false, false},
      {0xFFFC, true, true},   {0xE0001, false, false}, {0xE007F, false, false},
      {0xE0080, true, true},  {0x1D173, false, false}, {0x110BD, false, false},
  };
  for (const auto& row : rows) {
    // The cast makes the failure message print the code point as a hexadecimal number.
    EXPECT_EQ(Shows(row.code_point, false), row.single_line)
        << std::hex << static_cast<unsigned>(row.code_point);
    EXPECT_EQ(Shows(row.code_point, true), row.multi_line)
        << std::hex << static_cast<unsigned>(row.code_point);
  }
}

// The count takes no limit and does not stop at the first unfit character, unlike FittingPart,
// which ends at one without a GBK form.
TEST(UnfitCharacters, AreThoseWithoutGbkFormOrNotShown) {
  EXPECT_EQ(UnfitCharacters(u"60", false), 0);
  EXPECT_EQ(UnfitCharacters(u"6\u200B0\x02", false), 2);
  EXPECT_EQ(UnfitCharacters(u"한😀", false), 2);  // the pair is one character
  // CR and LF count as two characters here, although FittingPart treats the two together as one
  // break. In a multi line box neither is unfit.
  EXPECT_EQ(UnfitCharacters(u"6\r\n0", false), 2);
  EXPECT_EQ(UnfitCharacters(u"6\r\n0", true), 0);
}

// The expected text has three meanings: a value replaces the box's text, an empty value empties
// it, and nullopt leaves it as it was.
struct OutsideRow {
  const char* name;
  std::u16string entered;
  EditStyle style;
  std::optional<std::u16string> text;
};

class SetFromOutsideTable : public ::testing::TestWithParam<OutsideRow> {};

TEST_P(SetFromOutsideTable, IsTheFittingPartWithNothingKept) {
  const OutsideRow& row = GetParam();
  const std::optional<std::u16string> text = SetFromOutsidePart(row.entered, row.style);
  // The assertion ends the test when only one side has a value, so both dereferences below find
  // one.
  ASSERT_EQ(text.has_value(), row.text.has_value());
  if (text) {
    EXPECT_EQ(Units(*text), Units(*row.text));
  }
}

INSTANTIATE_TEST_SUITE_P(
    OfTheTable, SetFromOutsideTable,
    ::testing::Values(
        OutsideRow{"held to the limit", u"123456", Style(4), u"1234"},
        OutsideRow{"without a control character", u"6\x02", Style(4), u"6"},
        OutsideRow{"the first line", u"72\r\n9", Style(4), u"72"},
        OutsideRow{"in the style's case", u"ab", Style(4, false, kUpper), u"AB"},
        OutsideRow{"empty empties", u"", Style(4), u""},
        OutsideRow{"an empty first line empties", u"\n60", Style(4), u""},
        OutsideRow{"nothing fits: the text stays", u"한", Style(4), std::nullopt},
        OutsideRow{"only a format character: the text stays", u"\u200B", Style(4), std::nullopt},
        OutsideRow{"a multi line box keeps its lines", u"1\n2", Style(0, true), u"1\r\n2"}),
    RowName());

// One unit to one, and only where the mapping goes back again, as the edit control of Windows
// converts: dotless i, final sigma, the micro sign, the Kelvin sign keep their case.
TEST(CaseMappings, AreOneUnitToOneAndGoBothWays) {
  // A mapping counts only if the way back ends at the same unit. Final sigma has the upper case Σ,
  // but the lower case of Σ is σ, so final sigma stays; σ and Σ lead to each other and convert. ß
  // stays because its full upper case is two letters, which would not fit one unit.
  const struct {
    char16_t unit;
    char16_t upper;
    char16_t lower;
  } rows[] = {
      {u'a', u'A', u'a'},    {u'A', u'A', u'a'},
      {u'1', u'1', u'1'},    {u'ß', u'ß', u'ß'},
      {u'ÿ', u'Ÿ', u'ÿ'},    {u'ā', u'Ā', u'ā'},
      {u'Ā', u'Ā', u'ā'},    {u'İ', u'İ', u'İ'},
      {u'ı', u'ı', u'ı'},    {u'ς', u'ς', u'ς'},
      {u'µ', u'µ', u'µ'},    {u'\u212A', u'\u212A', u'\u212A'},
      {u'σ', u'Σ', u'σ'},    {u'Σ', u'Σ', u'σ'},
      {u'Ω', u'Ω', u'ω'},    {u'ⅰ', u'Ⅰ', u'ⅰ'},
      {u'ｚ', u'Ｚ', u'ｚ'}, {u'ᾳ', u'ᾼ', u'ᾳ'},
      {u'身', u'身', u'身'}, {u'\xD800', u'\xD800', u'\xD800'},
  };
  // Both directions are checked for every row, so a unit that is already in the wanted case must
  // come back unchanged, as must digits, Chinese characters and a lone surrogate.
  for (const auto& row : rows) {
    EXPECT_EQ(UpperCaseOf(row.unit), row.upper) << Units(std::u16string(1, row.unit));
    EXPECT_EQ(LowerCaseOf(row.unit), row.lower) << Units(std::u16string(1, row.unit));
  }
}

// The two directions fail differently. From GBK there is always a text, with U+FFFD in place of a
// bad byte and the decoding going on after it; to GBK the whole conversion gives nullopt as soon
// as one character has no form.
TEST(GbkConversion, BetweenUtf16AndGbk) {
  EXPECT_EQ(GbkToUtf16("1.75"), u"1.75");
  EXPECT_EQ(GbkToUtf16("\xC9\xED\xB8\xDF"), u"身高");
  EXPECT_EQ(GbkToUtf16("1\xFF"
                       "2"),
            u"1\uFFFD2");  // no GBK character: U+FFFD
  EXPECT_EQ(Utf16ToGbk(u"身高60"), std::optional<std::string>("\xC9\xED\xB8\xDF"
                                                              "60"));
  // An empty text converts to an empty string, which callers must not confuse with the nullopt of
  // a failure.
  EXPECT_EQ(Utf16ToGbk(u""), std::optional<std::string>(""));
  EXPECT_EQ(Utf16ToGbk(u"1한"), std::nullopt);
  EXPECT_EQ(Utf16ToGbk(u"😀"), std::nullopt);
  EXPECT_EQ(Utf16ToGbk(u"1\xD800"), std::nullopt);
  // GbkBytesOf gives 0 where there is no form, while WidthAt counts such a character as one byte.
  // 0x7F has a width of 1 although Shows refuses it: having a form and being shown are separate
  // questions.
  const struct {
    char32_t code_point;
    int bytes;
  } widths[] = {{U'a', 1},  {0x7F, 1},   {U'身', 2},   {U'Ａ', 2},
                {U'한', 0}, {0xD800, 0}, {0x1F600, 0}, {0xE0067, 0}};
  for (const auto& row : widths)
    EXPECT_EQ(GbkBytesOf(row.code_point), row.bytes)
        << std::hex << static_cast<unsigned>(row.code_point);
}

}  // namespace
}  // namespace platform
