// A small PNG encoder for the icon's images: 8-bit RGBA, compressed by a deflate of our own
// (tools/deflate.h), so that the icon files need no compression library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/types.h"

namespace program {

// The complete PNG file of `image`, each pixel drawn as a `scale` x `scale` block (scale >= 1).
std::vector<std::uint8_t> EncodePng(const platform::IconImage& image, int scale = 1);

// Writes EncodePng(image, scale) to `path`; false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const platform::IconImage& image, int scale = 1);

}  // namespace program
