// The main window as its tables give it: the window unit, the twelve controls, their property
// records and event bindings, turned into a window description and into the stored block.
#pragma once

#include <cstdint>
#include <vector>

#include "window/description.h"

namespace program {

window::WindowDescription MainWindowDescription();
std::vector<std::uint8_t> MainWindowBlock();

}  // namespace program
