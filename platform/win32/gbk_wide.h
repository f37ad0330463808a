// GBK <-> UTF-16 with the Windows code page 936, whatever language the system runs in: what the
// Win32 backend converts with at its edge (code_page_936.cpp also gives the Windows build gbk.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes that are no GBK character become U+FFFD, one per byte; the conversion never fails.
std::wstring GbkToWide(std::string_view gbk);

// Null when some character has no GBK form (a lone surrogate, anything beyond the BMP, a
// character GBK lacks). Never a best-fit substitute.
std::optional<std::string> WideToGbk(std::wstring_view wide);

// The GBK bytes of one UTF-16 unit: 1 or 2, 0 when it has no GBK form (surrogates included).
int GbkBytesOf(wchar_t unit);

}  // namespace platform
