// The program's icon group "DEFAULT_ICON": the images every window without an icon of its own
// shows, and that the desktop's icon theme gets as the program's hicolor icons.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/types.h"

namespace program {

// Three 16-colour images of 16x16, 32x32 and 48x48 pixels, in that order, in static storage: the
// pointers stay valid for the whole run.
std::span<const platform::IconImage> DefaultIcon();

// The same picture drawn `size` pixels square, for the desktop's icon theme at any of its sizes:
// `size` is a multiple of 16. The image's pixels are `pixels`, which it fills; its palette is
// static.
platform::IconImage DrawIcon(int size, std::vector<std::uint8_t>& pixels);

}  // namespace program
