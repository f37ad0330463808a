// The window system's z-order of one parent's controls, made from the frame's stacking: where two
// controls overlap, the frame's order stands; elsewhere they go in reading order, so that a
// Windows screen reader, which walks the z-order and names an edit box after the static text
// just above it, reads the window line by line and hears each box with its label.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

struct Stacked {
  RECT place;  // in the parent's client coordinates
  bool label = false;
  bool edit_box = false;
};

// `stacked` in the frame's order, the topmost first; the answer is the same controls, by their
// indices, in the z-order for the window system, the topmost first.
std::vector<std::size_t> ReadingOrder(const std::vector<Stacked>& stacked);

// The label that names an edit box: the nearest one left of it whose height takes in the box's
// middle (the Linux backend pairs them the same way); `stacked.size()` when there is none.
std::size_t LabelBeside(const std::vector<Stacked>& stacked, std::size_t box);

}  // namespace platform::win32
