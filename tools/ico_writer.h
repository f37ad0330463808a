// A Windows icon file (.ico) of 32-bit images with alpha: one directory entry per image, then the
// images, the small ones as device-independent bitmaps and those of 256 pixels as PNG files, as
// Windows (from Vista on) expects them; for the resource compiler to put into the program file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/types.h"

namespace program {

// The complete .ico file holding `images` in their order.
std::vector<std::uint8_t> EncodeIco(std::span<const platform::IconImage> images);

// Writes EncodeIco(images) to `path`; false when the file cannot be written.
bool WriteIco(const std::filesystem::path& path, std::span<const platform::IconImage> images);

}  // namespace program
