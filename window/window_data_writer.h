// Stores window descriptions in the block layout that ReadWindowData reads (see
// window_data_reader.h); reserved words and run-time slots are written as 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "window/description.h"

namespace window {

// Names, comments and tags are stored zero-terminated, so they must hold no zero byte; every
// window needs at least its own unit. A description that breaks either would not read back.
std::vector<std::uint8_t> WriteWindowData(std::span<const WindowDescription> windows);

}  // namespace window
