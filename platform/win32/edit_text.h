// The byte arithmetic of an edit box: its text is UTF-16 on the screen and GBK to the program, so
// the limit, the selection and what may still be entered are counted in GBK bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// The most GBK bytes a box with MaxLength 0 takes from the user.
inline constexpr int kToolkitLimit = 30000;

// GBK bytes of the units [from, to); a unit without a GBK form counts one byte, as the '?' that
// stands for it in GetText does.
int GbkBytes(std::wstring_view text);

// Byte offset <-> index of a UTF-16 unit; an offset inside a character goes to its start.
int ByteOffsetOf(std::wstring_view text, std::size_t index);
std::size_t IndexOfByteOffset(std::wstring_view text, int offset);

// Whether a box shows the unit: no control character, except tabs and line breaks in a
// multi-line box. A box never holds a character it does not show.
bool Shows(wchar_t unit, bool multi_line);

// What a box takes of text entered at once (a paste, an input method's result): a single line
// ends at the first line break or tab; the characters it would not show are left out; then the
// longest start that keeps the text within `limit` bytes when `kept_bytes` stay, stopping at the
// first character that has no GBK form.
std::wstring FittingPart(std::wstring_view entered, int kept_bytes, int limit, bool multi_line);

// The text as GBK; a character that has none becomes '?'.
std::string ToGbk(std::wstring_view text);

}  // namespace platform::win32
