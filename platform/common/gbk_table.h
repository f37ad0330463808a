// GBK by a table of our own, for the WebAssembly build, whose C library's iconv is large and
// maps GBK otherwise than glibc does. The same contract as gbk.h, in a namespace of its own, so
// that the Linux build can hold the two against each other; gbk_by_table.cpp makes it the
// platform's conversion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::gbk_table {

std::string GbkToUtf8(std::string_view gbk);
std::u16string GbkToUtf16(std::string_view gbk);
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::optional<std::string> Utf16ToGbk(std::u16string_view utf16);
std::optional<std::size_t> GbkLength(std::string_view utf8);
int GbkBytesOf(char32_t code_point);

}  // namespace platform::gbk_table
