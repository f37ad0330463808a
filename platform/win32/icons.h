// Window icons made from the program's 16-colour images.
#pragma once

#include "platform/types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Null when the image is empty.
HICON IconFromImage(const IconImage& image);

}  // namespace platform::win32
