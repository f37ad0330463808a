// What assistive technology learns of edit boxes from the layout: the label to the left names a
// box, the one to the right describes it unless it names a box itself; and a disabled box is
// read-only, not unavailable.
#include <map>
#include <string>

#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

class AccessibilityTest : public QtFixture {
 protected:
  Handle Label(const Rect& rect, const std::string& text) {
    const Handle label = MakeControl(ControlKind::kLabel, window_, rect);
    texts_[label] = text;
    return label;
  }
  // Shows everything and paints the labels, whose painted texts are what a reader hears.
  void Paint(const std::vector<Handle>& controls) {
    recorder_.on_paint = [this](Handle handle, Painter& painter, const Rect&) {
      if (const auto found = texts_.find(handle); found != texts_.end())
        painter.DrawText({0, 0, 60, 32}, found->second, Font{}, 0, TextFormat{});
    };
    ShowAll(window_, controls);
    for (const auto& [label, text] : texts_) qt_.Grab(label);
  }

  Handle window_ = MakeWindow();
  std::map<Handle, std::string> texts_;
};

TEST_F(AccessibilityTest, BoxesAreNamedAndDescribedByTheLabelsBesideThem) {
  // One row: label, box, label, box, label; and a box with no label in a row of its own.
  const Handle first_name = Label({0, 56, 40, 32}, "A:");
  const Handle first = MakeEdit(window_, {44, 56, 40, 25});
  const Handle second_name = Label({90, 56, 40, 32}, "B:");
  const Handle second = MakeEdit(window_, {134, 56, 40, 25});
  const Handle hint = Label({180, 56, 60, 32}, "unit");
  const Handle alone = MakeEdit(window_, {44, 120, 40, 25});
  Paint({first_name, first, second_name, second, hint, alone});
  struct Case {
    Handle box;
    const char* name;
    const char* description;
  };
  const Case cases[] = {
      {first, "A", ""},  // the label after it names the second box
      {second, "B", "unit"},
      {alone, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AccessibleFacts facts = qt_.Accessible(c.box);
    EXPECT_EQ(facts.name, c.name);
    EXPECT_EQ(facts.description, c.description);
  }
}

TEST_F(AccessibilityTest, ADisabledBoxIsReadOnlyAndNotUnavailable) {
  const Handle input = MakeEdit(window_, {44, 56, 40, 25});
  const Handle shown = MakeControl(ControlKind::kEditBox, window_, {44, 120, 40, 25}, true);
  Paint({input, shown});
  struct Case {
    const char* what;
    Handle box;
    bool editable, read_only, focusable;
  };
  const Case cases[] = {
      {"enabled", input, true, false, true},
      {"disabled", shown, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AccessibleFacts facts = qt_.Accessible(c.box);
    EXPECT_FALSE(facts.unavailable);
    EXPECT_EQ(facts.editable, c.editable);
    EXPECT_EQ(facts.read_only, c.read_only);
    EXPECT_EQ(facts.focusable, c.focusable);
  }
}

}  // namespace
}  // namespace platform::qt
