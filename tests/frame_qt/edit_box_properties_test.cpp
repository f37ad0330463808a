// The EditBox property table on the Qt backend: every own property written, read back, applied
// to the real box, with text, geometry, focus and stacking kept across a rebuild.
#include "frame/windows/window_table.h"
#include "tests/frame_qt/qt_program.h"
#include "tests/support/edit_box_table.h"

namespace {

// The style of a box as the backend applied it, checked against what the toolkit's widget shows.
class QtProbe : public testing_support::ControlProbe {
 public:
  QtProbe(platform::Platform& platform, platform::qt::Driver& driver)
      : platform_(platform), driver_(driver) {}

  platform::ControlStyle StyleOf(platform::Handle control) override {
    platform::ControlStyle style;
    style.kind = platform::ControlKind::kEditBox;
    style.disabled = !platform_.IsEnabled(control);
    style.tab_stop = TabStop(control);
    style.edit = driver_.AppliedEditStyle(control);

    const platform::qt::WidgetFacts shown = driver_.Facts(control);
    EXPECT_EQ(shown.class_name, style.edit.multi_line ? "QPlainTextEdit" : "QLineEdit");
    EXPECT_EQ(shown.has_frame, style.edit.border != 0);
    EXPECT_EQ(shown.read_only, style.edit.read_only);
    EXPECT_EQ(shown.password, style.edit.password);
    EXPECT_EQ(shown.alignment, style.edit.alignment);
    EXPECT_EQ(shown.text_color, style.edit.text_color);
    EXPECT_EQ(shown.back_color, style.edit.back_color);
    return style;
  }

  std::vector<platform::Handle> Stacking(platform::Handle window) override {
    return driver_.StackingOrder(window);
  }

 private:
  // The toolkit has no tab stops of its own (the frame moves the focus): the unit's flag holds.
  static bool TabStop(platform::Handle control) {
    const frame::UnitRef ref = frame::FindByHandle(control);
    return ref.unit != nullptr && (ref.unit->record.flags & window::kFlagTabStop) != 0;
  }

  platform::Platform& platform_;
  platform::qt::Driver& driver_;
};

class QtEditBoxProperties : public testing_support::QtProgramTest {};

TEST_F(QtEditBoxProperties, StyleTable) {
  QtProbe probe(platform(), driver());
  OnScreen([&] {
    testing_support::CheckEditBoxStyleTable(probe);
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(QtEditBoxProperties, TextAndSelectionTable) {
  OnScreen([&] {
    testing_support::CheckEditBoxTextTable();
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
