// The program's icon group "DEFAULT_ICON": the images every window without an icon of its own
// shows, and the picture that the desktop's icon theme and Windows get at their sizes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace program {

// Images of 16x16, 32x32 and 48x48 pixels, in that order, the same as DrawIcon's, drawn at
// compile time: the pointers stay valid for the whole run.
std::span<const platform::IconImage> DefaultIcon();

// The picture drawn `size` pixels square (from 1 to 1024): the window and its shadow on a
// transparent ground, the edges antialiased. The image's pixels are `pixels`, which it fills.
platform::IconImage DrawIcon(int size, std::vector<std::uint32_t>& pixels);

// The same picture as an SVG document, for the icon theme's scalable size: `size` is the width
// and height it asks for, the drawing itself is resolution-free.
std::string IconSvg(int size);

// The images bmi.exe's icon file holds, smallest first: the sizes Windows asks for at the
// usual display scales, and 256 px for Explorer's large views.
inline constexpr int kWindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

}  // namespace program
