// The EditBox property table: every own property of an edit box written, read back, and checked
// on the live box. It speaks only through the frame's services and the platform interface, plus
// a probe for what the interface does not report, so it runs on any backend.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace testing_support {

// What a backend shows of a control beyond the platform interface.
class ControlProbe {
 public:
  virtual ~ControlProbe() = default;
  // The style the control is shown with now.
  virtual platform::ControlStyle StyleOf(platform::Handle control) = 0;
  // The controls of a window, topmost first.
  virtual std::vector<platform::Handle> Stacking(platform::Handle window) = 0;
};

// Both run while the main window is on screen (inside the loop), on 编辑框2, one row after the
// other; each row's expectation is relative to the state the rows before it left.
// Style rows: the value read back, the style changed exactly as the row says and in nothing
// else, and text, geometry, visibility, focus and stacking kept across the restyle.
void CheckEditBoxStyleTable(ControlProbe& probe);
// Content and selection rows: the text and selection of the live box and the values read back.
void CheckEditBoxTextTable();

}  // namespace testing_support
