// The order in which a screen reader should meet one parent's controls, made from the frame's
// stacking: where two controls overlap, the frame's order stands; elsewhere they go in reading
// order, line by line, each edit box directly after the label that names it. A Windows screen
// reader walks the z-order and names an edit box after the static text just above it; a browser's
// reads the document's order.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/types.h"

namespace platform {

struct Stacked {
  Rect place;  // in the parent's client coordinates
  bool label = false;
  bool edit_box = false;
};

// `stacked` in the frame's order, the topmost first; the answer is the same controls, by their
// indices, in reading order.
std::vector<std::size_t> ReadingOrder(const std::vector<Stacked>& stacked);

// The label that names an edit box: the nearest one left of it whose height takes in the box's
// middle; `stacked.size()` when there is none.
std::size_t LabelBeside(const std::vector<Stacked>& stacked, std::size_t box);
// The label that describes an edit box (its unit, an example): the nearest one right of it whose
// height takes in the box's middle and that names no box itself (in a row of label, box, label,
// box the middle label names the second box); `stacked.size()` when there is none.
std::size_t HintBeside(const std::vector<Stacked>& stacked, std::size_t box);

}  // namespace platform
