// GBK lives at the platform boundary: the toolkit speaks Unicode, the frame speaks GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes that are no GBK character become U+FFFD; the conversion never fails.
std::string GbkToUtf8(std::string_view gbk);
std::u16string GbkToUtf16(std::string_view gbk);

// Null when some character has no GBK form (or the UTF-8 is broken, or a surrogate is alone).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::optional<std::string> Utf16ToGbk(std::u16string_view utf16);

// The number of GBK bytes `utf8` takes, or null when it has no GBK form.
std::optional<std::size_t> GbkLength(std::string_view utf8);

// The GBK bytes of one character: 1 or 2, 0 when it has no GBK form (a surrogate code point,
// anything beyond the BMP).
int GbkBytesOf(char32_t code_point);

}  // namespace platform
