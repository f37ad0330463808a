// GBK byte counts of the wide text of a control, over the edit boxes' shared rules.
#include "platform/win32/edit_text.h"

#include "platform/common/gbk.h"
#include "platform/win32/gbk_wide.h"

namespace platform::win32 {

int GbkBytes(std::wstring_view text) { return platform::GbkBytes(Utf16Of(text)); }

int ByteOffsetOf(std::wstring_view text, std::size_t index) {
  return GbkOffsetOf(Utf16Of(text), index);
}

std::size_t IndexOfByteOffset(std::wstring_view text, int offset) {
  return IndexOfGbkOffset(Utf16Of(text), offset);
}

std::string ToGbk(std::wstring_view text) { return GbkWithMarks(Utf16Of(text)); }

}  // namespace platform::win32
