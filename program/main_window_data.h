// The stored description of the program's one window, the block that the program header names
// as its window data. It is program/main_window.bin, embedded at build time; the tool
// make_window_description writes that file from the window's tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace program {

// The size the program header gives for its window data.
inline constexpr std::size_t kMainWindowDataSize = 2853;

std::span<const std::uint8_t> MainWindowData();

}  // namespace program
