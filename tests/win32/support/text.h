// Texts between the tests' UTF-8 and the window system's UTF-16, and a window's text.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/windows_api.h"

namespace testing_support::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The text of a window (a control's contents, a top-level window's title).
std::wstring TextOf(HWND hwnd);

}  // namespace testing_support::win32
