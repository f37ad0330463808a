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

std::string ToGbk(std::wstring_view text) {
  if (std::optional<std::string> gbk = WideToGbk(text)) return *gbk;
  const std::u16string units = Utf16Of(text);
  std::string out;
  for (std::size_t i = 0; i < units.size();) {
    const CharacterWidth width = WidthAt(units, i);
    out += width.has_gbk_form
               ? Utf16ToGbk(std::u16string_view(units).substr(i, width.units)).value_or("?")
               : "?";
    i += width.units;
  }
  return out;
}

}  // namespace platform::win32
