// The EditBox property table on the in-memory window system, and what only the sim shows: the
// limit and the input mode reaching what the user can type, and the repaint of a colour change.
#include "window/edit_box_properties.h"

#include <algorithm>

#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/edit_box_table.h"
#include "tests/support/property_calls.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using namespace testing_support;
// An edit box property by its name.
consteval std::int32_t E(std::string_view name) { return window::kEditBoxTable.Number(name); }

// Lets the shared table checks look at a control's real state through the sim. It holds only a
// reference, so the sim must outlive it.
class SimProbe : public ControlProbe {
 public:
  explicit SimProbe(platform::sim::SimPlatform& sim) : sim_(sim) {}
  platform::ControlStyle StyleOf(platform::Handle control) override {
    // The result of Find is used without a null check, so callers must pass the handle of an
    // existing control.
    return sim_.Find(control)->style;
  }
  std::vector<platform::Handle> Stacking(platform::Handle window) override {
    return sim_.Find(window)->children;
  }

 private:
  platform::sim::SimPlatform& sim_;
};

class EditBoxProperties : public SimTest {
 protected:
  // Runs `body` inside the loop, then closes the window.
  void RunInLoop(std::function<void()> body) {
    During(std::move(body));
    sim().Queue(Input::Key(platform::key::kEscape));
    ASSERT_EQ(Run(), 0);
  }
};

TEST_F(EditBoxProperties, StyleTable) {
  // Created outside the loop body, which captures it by reference.
  SimProbe probe(sim());
  RunInLoop([&] { CheckEditBoxStyleTable(probe); });
}

TEST_F(EditBoxProperties, TextAndSelectionTable) {
  RunInLoop([&] { CheckEditBoxTextTable(); });
}

// Each row is written, then typed into 编辑框1, relative to what the rows before it left.
struct TypingRow {
  const char* name;
  std::int32_t property;
  std::int32_t value;
  const char* typed;
  const char* text;  // the box's text afterwards
};

TEST_F(EditBoxProperties, AWrittenLimitAndTheInputModeBindTypingAtOnce) {
  const TypingRow rows[] = {
      {"a limit of two bytes", E("MaxLength"), 2, "123", "12"},
      {"the platform's own limit", E("MaxLength"), 0, "345", "12345"},
      {"read-only", E("InputMode"), 1, "6", "12345"},
      // Modes 3 to 11 are kept and read back, and filter nothing.
      {"digits only is stored only, letters are taken", E("InputMode"), 5, "ab", "12345ab"},
  };
  RunInLoop([&] {
    const platform::Handle box = HandleOf(program::编辑框1);
    for (const TypingRow& row : rows) {
      SCOPED_TRACE(row.name);
      WriteNumber(program::编辑框1, row.property, row.value);
      EXPECT_EQ(ReadNumber(program::编辑框1, row.property), row.value);
      sim().Play(Input::Type(box, row.typed));
      EXPECT_EQ(sim().GetText(box), row.text);
    }
  });
}

TEST_F(EditBoxProperties, AColourChangeRepaintsAndAStyleChangeKeepsTheControlDisabled) {
  // Both are declared outside the body because the trace is examined after the loop has ended.
  platform::Handle box = 0;
  std::size_t mark = 0;
  RunInLoop([&] {
    box = HandleOf(program::编辑框3);
    mark = sim().trace.size();
    WriteNumber(program::编辑框3, E("BackColor"), 0x00FF0000);
    WriteNumber(program::编辑框3, E("Border"), 0);
    // The box starts out disabled. Two style changes must leave that intact both in the widget's
    // state and in the style, as either could be lost when a style is applied anew.
    EXPECT_FALSE(sim().IsEnabled(box));
    EXPECT_TRUE(sim().Find(box)->style.disabled);
  });
  // The colour write gives a style change and a repaint, the border write only a style change.
  // Just the three entries behind the mark are compared, so whatever closing the window adds does
  // not matter.
  const std::vector<std::string> expected = {"style #" + std::to_string(box),
                                             "invalidate #" + std::to_string(box),
                                             "style #" + std::to_string(box)};
  EXPECT_EQ(std::vector<std::string>(sim().trace.begin() + static_cast<long>(mark),
                                     sim().trace.begin() + static_cast<long>(mark) + 3),
            expected);
}

TEST_F(EditBoxProperties, AFontElementOtherThanTheWholeValueIsNoValueOfTheBox) {
  RunInLoop([&] {
    // Sixty bytes that are all non-zero, so a font reset or partly cleared by the ignored write
    // would show.
    const std::string font(60, '\x01');
    WriteBytes(program::编辑框1, E("Font"), font);
    EXPECT_EQ(ReadRaw(program::编辑框1, E("Font"), 0), 0u);
    WriteBytes(program::编辑框1, E("Font"), "", 3);  // ignored
    EXPECT_EQ(ReadBytes(program::编辑框1, E("Font")), font);
    // Every other kind ignores the index.
    WriteNumber(program::编辑框1, E("Border"), 3, 7);
    // Written with index 7 and read with index 2, the border still comes back as 3.
    EXPECT_EQ(ReadNumber(program::编辑框1, E("Border"), 2), 3);
  });
}

}  // namespace
