// The message box: MessageBoxW with the flags the program gives, GBK text and caption, and the
// button captions a Chinese desktop has, whatever the system's language.
#pragma once

#include <cstdint>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

int ShowMessageBox(HWND owner, const char* text, const char* caption, std::uint32_t flags);

}  // namespace platform::win32
