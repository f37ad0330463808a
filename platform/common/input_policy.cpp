// The edit boxes' input rules over UTF-16, with the GBK of platform/common/gbk.h.
#include "platform/common/input_policy.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/common/gbk.h"

namespace platform {
namespace {

// Both ends are inclusive. The binary search in IsFormatCharacter needs its ranges sorted by first
// and not overlapping.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// Units from first to last, stride apart, that change case by adding delta. A run {0x100, 0x12E,
// 1, 2} would map 0x100 to 0x101 and leave 0x101 as it is. Runs must be sorted by first, and
// stride must not be 0.
struct CaseRun {
  char16_t first;
  char16_t last;
  int delta;
  int stride;
};

#include "platform/common/character_tables.inc"

bool IsFormatCharacter(char32_t code_point) {
  // This finds the first range that starts beyond the code point, so only the range just before it
  // can hold the code point.
  const auto* after =
      std::upper_bound(std::begin(kFormatCharacters), std::end(kFormatCharacters), code_point,
                       [](char32_t c, const CodeRange& range) { return c < range.first; });
  return after != std::begin(kFormatCharacters) && code_point <= std::prev(after)->last;
}

template <std::size_t N>
char16_t Map(const CaseRun (&runs)[N], char16_t unit) {
  const auto* after =
      std::upper_bound(std::begin(runs), std::end(runs), unit,
                       [](char16_t c, const CaseRun& run) { return c < run.first; });
  if (after == std::begin(runs)) return unit;
  const CaseRun& run = *std::prev(after);
  // A unit between two steps of the stride belongs to the run's span but not to its mapping, and
  // stays as it is.
  if (unit > run.last || (unit - run.first) % run.stride != 0) return unit;
  return static_cast<char16_t>(unit + run.delta);
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool IsLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

// The code point that starts at `index` and the units it takes; a lone half of a pair stands
// for itself.
std::pair<char32_t, std::size_t> CodePointAt(std::u16string_view text, std::size_t index) {
  // The index must be less than the text's size.
  const char16_t unit = text[index];
  if (IsHigh(unit) && index + 1 < text.size() && IsLow(text[index + 1]))
    return {0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                (static_cast<char32_t>(text[index + 1]) - 0xDC00),
            2};
  return {unit, 1};
}

}  // namespace

int LimitOf(const EditStyle& style) {
  return style.max_bytes > 0 ? style.max_bytes : kToolkitLimit;
}

CharacterWidth WidthAt(std::u16string_view text, std::size_t index) {
  CharacterWidth width;
  const auto [code_point, units] = CodePointAt(text, index);
  width.units = units;
  if (units == 1 && (IsHigh(text[index]) || IsLow(text[index]))) {
    width.has_gbk_form = false;  // a lone half of a pair
    return width;
  }
  const int bytes = GbkBytesOf(code_point);
  width.has_gbk_form = bytes > 0;
  // A character without a GBK form counts as one byte, the length of the question mark that
  // GbkWithMarks writes for it, so offsets agree with that text.
  width.bytes = bytes > 0 ? bytes : 1;
  return width;
}

std::string GbkWithMarks(std::u16string_view text) {
  if (std::optional<std::string> gbk = Utf16ToGbk(text)) return *gbk;
  // Some character has no GBK form: convert one character at a time.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const CharacterWidth width = WidthAt(text, i);
    // Taking all the units of a pair at once makes one question mark of it, not two.
    out += width.has_gbk_form ? Utf16ToGbk(text.substr(i, width.units)).value_or("?") : "?";
    i += width.units;
  }
  return out;
}

int GbkBytes(std::u16string_view text) { return GbkOffsetOf(text, text.size()); }

// An index beyond the end counts the whole text, and one in the middle of a pair counts the whole
// pair. In a text of one ASCII letter and then a two-byte character, index 2 gives 1 + 2 = 3.
int GbkOffsetOf(std::u16string_view text, std::size_t index) {
  index = std::min(index, text.size());
  int bytes = 0;
  for (std::size_t i = 0; i < index;) {
    const CharacterWidth width = WidthAt(text, i);
    bytes += width.bytes;
    i += width.units;
  }
  return bytes;
}

// The reverse of GbkOffsetOf, rounding down to the start of a character: with an ASCII letter and
// then a two-byte character, offset 2 gives index 1, because 1 + 2 exceeds 2. An offset past the
// end gives the text's size, a negative one 0.
std::size_t IndexOfGbkOffset(std::u16string_view text, int offset) {
  int bytes = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const CharacterWidth width = WidthAt(text, i);
    if (bytes + width.bytes > offset) break;
    bytes += width.bytes;
    i += width.units;
  }
  return i;
}

bool Shows(char32_t code_point, bool multi_line) {
  // The control characters, of which only tab and line breaks show, and only in a multi-line box.
  if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F))
    return multi_line && (code_point == U'\t' || code_point == U'\r' || code_point == U'\n');
  return !IsFormatCharacter(code_point);
}

int UnfitCharacters(std::u16string_view text, bool multi_line) {
  int unfit = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto [code_point, units] = CodePointAt(text, i);
    // A character that fails both tests still counts once, as does a surrogate pair.
    if (!WidthAt(text, i).has_gbk_form || !Shows(code_point, multi_line)) ++unfit;
    i += units;
  }
  return unfit;
}

char16_t UpperCaseOf(char16_t unit) { return Map(kUpperCase, unit); }
char16_t LowerCaseOf(char16_t unit) { return Map(kLowerCase, unit); }

// 1 makes lower case, 2 upper case, and any other value leaves the text alone. Each unit maps to
// one unit, so the length stays the same.
std::u16string ConvertCase(std::u16string_view text, int case_conversion) {
  std::u16string out(text);
  if (case_conversion == 1) std::transform(out.begin(), out.end(), out.begin(), LowerCaseOf);
  if (case_conversion == 2) std::transform(out.begin(), out.end(), out.begin(), UpperCaseOf);
  return out;
}

std::u16string_view FirstLine(std::u16string_view entered, const EditStyle& style) {
  if (style.multi_line) return entered;
  // With no break or tab, find_first_of gives npos, which the minimum turns into the full length.
  return entered.substr(0, std::min(entered.size(), entered.find_first_of(u"\r\n\t")));
}

// Filters the text, converts its case and then cuts it to the room left after kept_bytes, the GBK
// bytes already counted against the limit.
std::u16string FittingPart(std::u16string_view entered, int kept_bytes, const EditStyle& style) {
  const bool multi_line = style.multi_line;
  // The characters the box shows, line breaks as CR LF.
  std::u16string shown;
  const std::u16string_view line = FirstLine(entered, style);
  for (std::size_t i = 0; i < line.size();) {
    const auto [code_point, units] = CodePointAt(line, i);
    const std::u16string_view character = line.substr(i, units);
    i += units;
    if (IsLineBreak(character[0])) {
      // CR LF is one break, and a CR or LF alone is one too. Only a multi-line box gets here, as
      // FirstLine ends a single line before its first break.
      if (character[0] == u'\r' && i < line.size() && line[i] == u'\n') ++i;
      shown += u"\r\n";
      continue;
    }
    if (Shows(code_point, multi_line)) shown += character;
  }
  // This precedes the counting, so that the characters measured are the ones returned, even where
  // the other case has a different GBK width.
  shown = ConvertCase(shown, style.case_conversion);

  const int limit = LimitOf(style);
  int bytes = kept_bytes;
  std::size_t end = 0;
  while (end < shown.size()) {
    // A line break goes in whole or not at all.
    if (shown[end] == u'\r') {
      // Each CR in shown was added together with its LF, so stepping by 2 stays within the text.
      // With a limit of 5 and 4 bytes taken, a break would make 6 and the text ends before it.
      if (bytes + 2 > limit) break;
      bytes += 2;
      end += 2;
      continue;
    }
    const CharacterWidth width = WidthAt(shown, end);
    // The first character that does not fit ends the text; a narrower one after it is not tried,
    // so the result is always a prefix of shown.
    if (!width.has_gbk_form || bytes + width.bytes > limit) break;
    bytes += width.bytes;
    end += width.units;
  }
  shown.resize(end);
  return shown;
}

std::optional<std::u16string> SetFromOutsidePart(std::u16string_view entered,
                                                 const EditStyle& style) {
  std::u16string part = FittingPart(entered, 0, style);
  // Null means that something was entered but nothing of it could be kept. Empty input gives an
  // empty text instead, and so does input to a single-line box that begins with a line break or
  // tab.
  if (part.empty() && !FirstLine(entered, style).empty()) return std::nullopt;
  return part;
}

}  // namespace platform
