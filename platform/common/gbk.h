// GBK lives at the platform boundary: the toolkit speaks Unicode, the frame speaks GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes that are no GBK character become U+FFFD; the conversion never fails.
std::string GbkToUtf8(std::string_view gbk);

// Null when some character has no GBK form (or the UTF-8 is broken).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// The number of GBK bytes `utf8` takes, or null when it has no GBK form.
std::optional<std::size_t> GbkLength(std::string_view utf8);

}  // namespace platform
