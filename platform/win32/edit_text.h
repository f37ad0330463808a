// The byte arithmetic of an edit box: its text is UTF-16 on the screen and GBK to the program, so
// the limit, the selection and what may still be entered are counted in GBK bytes, by the rules
// of platform/common/input_policy.h over the control's wide text.
#pragma once

#include <string>
#include <string_view>

#include "platform/common/input_policy.h"

namespace platform::win32 {

// The same UTF-16 units, in the other type (wchar_t is 16 bits wide on Windows).
inline std::u16string Utf16Of(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}
inline std::wstring WideOf(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

// GBK bytes of the text; a character without a GBK form counts one byte, as the '?' that stands
// for it in GetText does.
int GbkBytes(std::wstring_view text);

// Byte offset <-> index of a UTF-16 unit; an offset inside a character goes to its start.
int ByteOffsetOf(std::wstring_view text, std::size_t index);
std::size_t IndexOfByteOffset(std::wstring_view text, int offset);

// The text as GBK; a character that has none becomes '?'.
std::string ToGbk(std::wstring_view text);

}  // namespace platform::win32
