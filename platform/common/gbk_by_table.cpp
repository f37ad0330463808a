// The platform's GBK conversion by the table of gbk_table.cpp (the WebAssembly build).
#include "platform/common/gbk.h"
#include "platform/common/gbk_table.h"

namespace platform {

std::string GbkToUtf8(std::string_view gbk) { return gbk_table::GbkToUtf8(gbk); }
std::u16string GbkToUtf16(std::string_view gbk) { return gbk_table::GbkToUtf16(gbk); }
std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return gbk_table::Utf8ToGbk(utf8); }
std::optional<std::string> Utf16ToGbk(std::u16string_view utf16) {
  return gbk_table::Utf16ToGbk(utf16);
}
std::optional<std::size_t> GbkLength(std::string_view utf8) { return gbk_table::GbkLength(utf8); }
int GbkBytesOf(char32_t code_point) { return gbk_table::GbkBytesOf(code_point); }

}  // namespace platform
