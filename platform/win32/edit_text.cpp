// GBK byte counts of UTF-16 text, one unit at a time (the code page has no character beyond the
// BMP, so a surrogate never has a GBK form).
#include "platform/win32/edit_text.h"

#include <algorithm>

#include "platform/win32/gbk_wide.h"

namespace platform::win32 {

// Measures UTF-16 text in GBK bytes, turns byte offsets into unit indices and back, and cuts
// entered text to a byte limit. A unit without a GBK form counts as one byte, matching the '?'
// ToGbk writes, so offsets agree with the text the program reads.
int GbkBytes(std::wstring_view text) {
  int bytes = 0;
  for (wchar_t unit : text) bytes += std::max(1, GbkBytesOf(unit));
  return bytes;
}

int ByteOffsetOf(std::wstring_view text, std::size_t index) {
  return GbkBytes(text.substr(0, std::min(index, text.size())));
}

std::size_t IndexOfByteOffset(std::wstring_view text, int offset) {
  int bytes = 0;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const int width = std::max(1, GbkBytesOf(text[i]));
    // Stops before a character that would pass the offset: with two Chinese characters, offset 3
    // gives index 1.
    if (bytes + width > offset) break;
    bytes += width;
  }
  return i;
}

bool Shows(wchar_t unit, bool multi_line) {
  const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
  if (!control) return true;
  return multi_line && (unit == L'\t' || unit == L'\r' || unit == L'\n');
}

std::wstring FittingPart(std::wstring_view entered, int kept_bytes, int limit, bool multi_line) {
  if (!multi_line) entered = entered.substr(0, entered.find_first_of(L"\r\n\t"));
  std::wstring part;
  int bytes = kept_bytes;
  for (wchar_t unit : entered) {
    if (!Shows(unit, multi_line)) continue;
    const int width = GbkBytesOf(unit);
    // Hidden characters are skipped, but the first one that does not fit ends the text, even if a
    // narrower one follows. With 9 bytes kept and limit 10, a Chinese character stops it at once.
    if (width == 0 || bytes + width > limit) break;
    bytes += width;
    part += unit;
  }
  return part;
}

std::string ToGbk(std::wstring_view text) {
  if (std::optional<std::string> gbk = WideToGbk(text)) return *gbk;
  std::string out;
  for (wchar_t unit : text) out += WideToGbk(std::wstring_view(&unit, 1)).value_or("?");
  return out;
}

}  // namespace platform::win32
