// Window icons: made from the program's images, or taken from bmi.exe's icon group.
#pragma once

#include "platform/types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Null when the image is empty.
HICON IconFromImage(const IconImage& image);

// The icon group "DEFAULT_ICON" of the module at the system's large or small icon size, shared
// (never destroyed); null when the module carries none.
HICON ProgramIcon(HINSTANCE instance, bool small);

}  // namespace platform::win32
