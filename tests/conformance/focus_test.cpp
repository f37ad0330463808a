// Activation and focus: showing activates before Show returns, the focus notes in order, where
// the focus goes when its control hides or is disabled, clicks, and no Tab chain of the toolkit.
#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

using platform::ControlKind;
using platform::ShowCommand;

class Focus : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    window_ = MakeWindow();
    first_ = MakeEdit(window_, {88, 56, 72, 25});
    second_ = MakeEdit(window_, {88, 96, 72, 25});
    button_ = MakeControl(ControlKind::kButton, window_, {248, 16, 64, 32});
    for (Handle control : {first_, second_, button_})
      platform_.Show(control, ShowCommand::kShowNoActivate);
  }
  // Activation and focus notes only (showing may also report the client area the frame leaves).
  std::vector<std::string> FocusNotes() const {
    std::vector<std::string> notes;
    for (const std::string& note : recorder_.notes)
      if (note.rfind("resized", 0) != 0 && note.rfind("moved", 0) != 0) notes.push_back(note);
    return notes;
  }

  Handle window_ = 0, first_ = 0, second_ = 0, button_ = 0;
};

TEST_F(Focus, ShowingActivatesBeforeShowReturnsAndTheFocusMovesInOrder) {
  platform_.Show(window_, ShowCommand::kShow);
  EXPECT_EQ(FocusNotes(), (std::vector<std::string>{Note("activated", window_)}));
  // The listener decides where the focus goes: no control has it (on a window-message system
  // the window itself holds it once activated).
  const Handle focus = platform_.GetFocus();
  EXPECT_TRUE(focus == 0 || focus == window_) << focus;

  platform_.SetFocus(first_);
  platform_.SetFocus(second_);
  EXPECT_EQ(platform_.GetFocus(), second_);
  driver_.Settle();  // the toolkit's own activation follows and changes nothing
  EXPECT_EQ(FocusNotes(),
            (std::vector<std::string>{Note("activated", window_), Note("focus-in", first_),
                                      Note("focus-out", first_), Note("focus-in", second_)}));
}

TEST_F(Focus, AnotherWindowTakesTheActivationAndTheFocus) {
  ShowAll(window_);
  platform_.SetFocus(first_);
  const Handle other = MakeWindow({400, 100, 200, 100});
  const Handle other_edit = MakeEdit(other, {10, 10, 50, 20});
  platform_.Show(other_edit, ShowCommand::kShowNoActivate);
  recorder_.notes.clear();
  platform_.Show(other, ShowCommand::kShow);
  platform_.SetFocus(other_edit);
  EXPECT_EQ(FocusNotes(),
            (std::vector<std::string>{Note("deactivated", window_), Note("focus-out", first_),
                                      Note("activated", other), Note("focus-in", other_edit)}));

  // The focus into a control of an inactive window activates that window first.
  recorder_.notes.clear();
  platform_.SetFocus(second_);
  EXPECT_EQ(FocusNotes(),
            (std::vector<std::string>{Note("deactivated", other), Note("focus-out", other_edit),
                                      Note("activated", window_), Note("focus-in", second_)}));
  EXPECT_EQ(platform_.GetFocus(), second_);
}

TEST_F(Focus, HiddenOrDisabledControlsGiveUpTheFocus) {
  ShowAll(window_);
  platform_.SetFocus(first_);
  platform_.Show(first_, ShowCommand::kHide);
  EXPECT_EQ(platform_.GetFocus(), window_);  // back to the parent window

  platform_.SetFocus(second_);
  platform_.SetEnabled(second_, false);
  EXPECT_EQ(platform_.GetFocus(), 0u);

  // Hidden and disabled controls do not take it.
  platform_.SetFocus(first_);
  platform_.SetFocus(second_);
  EXPECT_EQ(platform_.GetFocus(), 0u);
}

TEST_F(Focus, AClickFocusesTheControl) {
  ShowAll(window_);
  platform_.SetFocus(first_);
  driver_.Click(second_);
  EXPECT_EQ(platform_.GetFocus(), second_);
  driver_.Click(button_);
  EXPECT_EQ(platform_.GetFocus(), button_);
  EXPECT_EQ(recorder_.Count(Note("clicked", button_)), 1);
}

// The frame moves the focus itself: the toolkit's Tab reaches the listener and, not consumed,
// moves nothing.
TEST_F(Focus, TheToolkitsTabChainNeverMovesTheFocus) {
  ShowAll(window_);
  for (const char* keys : {"Tab", "Shift+Tab", "Ctrl+Tab"}) {
    SCOPED_TRACE(keys);
    for (Handle from : {first_, button_}) {
      platform_.SetFocus(from);
      recorder_.keys.clear();
      driver_.PressKey(from, keys);
      EXPECT_EQ(platform_.GetFocus(), from);
      ASSERT_EQ(recorder_.keys.size(), 1u);
      EXPECT_EQ(recorder_.keys[0].key, platform::key::kTab);
    }
  }
}

}  // namespace
}  // namespace conformance
