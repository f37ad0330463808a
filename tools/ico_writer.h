// A Windows icon file (.ico) of 16-colour images: one directory entry and one device-independent
// bitmap per image, for the resource compiler to put into the program file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/types.h"

namespace program {

// The complete .ico file holding `images` in their order; every pixel opaque.
std::vector<std::uint8_t> EncodeIco(std::span<const platform::IconImage> images);

// Writes EncodeIco(images) to `path`; false when the file cannot be written.
bool WriteIco(const std::filesystem::path& path, std::span<const platform::IconImage> images);

}  // namespace program
