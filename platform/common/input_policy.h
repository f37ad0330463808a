// What an edit box keeps of what the user enters, the same on every backend: the byte limit
// counted in GBK, the characters a box shows, its case conversion, and what a box takes of text
// entered at once or typed. Over UTF-16, which every toolkit holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// What a box takes from the user when its style sets no limit, in GBK bytes.
inline constexpr int kToolkitLimit = 30000;

// The most GBK bytes the user may bring into a box of this style.
int LimitOf(const EditStyle& style);

// The character that starts at `index`: its GBK bytes (1 for one without a GBK form, which the
// box's text gives as "?"), the UTF-16 units it takes (2 for a surrogate pair), and whether it
// has a GBK form (a lone half of a pair has none).
struct CharacterWidth {
  int bytes = 1;
  std::size_t units = 1;
  bool has_gbk_form = true;
};
CharacterWidth WidthAt(std::u16string_view text, std::size_t index);

// The text as GBK, each character without a GBK form as "?" (what a box's text reads back as).
std::string GbkWithMarks(std::u16string_view text);

// The length of the text's GBK form, each character counted as WidthAt counts it.
int GbkBytes(std::u16string_view text);

// Byte offset in the GBK form of `text` <-> index into `text`. An offset inside a character
// stands for the start of that character; an index beyond the text for its end.
int GbkOffsetOf(std::u16string_view text, std::size_t index);
std::size_t IndexOfGbkOffset(std::u16string_view text, int offset);

// Whether a box shows the character: no control character (tab, CR and LF only in a multi-line
// box) and no invisible format character (U+200B, U+FEFF, the directional marks, ...). A box
// never holds one it does not show.
bool Shows(char32_t code_point, bool multi_line);

// How many characters of `text` a box must not hold: those without a GBK form and those it does
// not show.
int UnfitCharacters(std::u16string_view text, bool multi_line);

// The simple case mappings, as the platform's edit control converts for its style: one UTF-16
// unit to one, the unit itself where it has no mapping.
char16_t UpperCaseOf(char16_t unit);
char16_t LowerCaseOf(char16_t unit);
// The case conversion of a style: 1 lower, 2 upper, anything else none.
std::u16string ConvertCase(std::u16string_view text, int case_conversion);

// What a box looks at of text entered at once: a single line ends at its first line break (CR
// or LF) or tab; a multi-line box looks at all of it.
std::u16string_view FirstLine(std::u16string_view entered, const EditStyle& style);

// What a box takes of text entered at once or typed, put in place of what is selected while
// `kept_bytes` stay: the first line; then without the characters the box does not show; in the
// style's case; then the longest start whose characters all have a GBK form and that keeps the
// text within the style's limit. In a multi-line box every line break (CR LF, CR or LF) becomes
// CR LF and counts two bytes; one that does not fit whole is not taken.
std::u16string FittingPart(std::u16string_view entered, int kept_bytes, const EditStyle& style);

// What a box makes of a text set from outside (assistive technology, another program) as its
// whole text: the fitting part with nothing kept; null when the text had something to enter
// (FirstLine is not empty) and none of it fits, and the box's text stays as it is.
std::optional<std::u16string> SetFromOutsidePart(std::u16string_view entered,
                                                 const EditStyle& style);

}  // namespace platform
