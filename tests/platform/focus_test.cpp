// Activation and focus: showing activates before Show returns, focus notifications in order,
// where the focus goes when its control hides or is disabled, and no Tab chain of the toolkit.
#include "tests/platform/backend_fixture.h"

namespace platform::qt {
namespace {

class FocusTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    window_ = MakeWindow();
    first_ = MakeEdit(window_, {88, 56, 72, 25});
    second_ = MakeEdit(window_, {88, 96, 72, 25});
    button_ = MakeControl(ControlKind::kButton, window_, {248, 16, 64, 32});
    for (Handle control : {first_, second_, button_})
      platform_.Show(control, ShowCommand::kShowNoActivate);
  }
  std::string Note(const char* what, Handle handle) { return Recorder::Note(what, handle); }
  // Activation and focus notes only (showing also reports the client area the frame leaves).
  std::vector<std::string> FocusNotes() const {
    std::vector<std::string> notes;
    for (const std::string& note : recorder_.notes)
      if (note.rfind("resized", 0) != 0 && note.rfind("moved", 0) != 0) notes.push_back(note);
    return notes;
  }

  Handle window_ = 0, first_ = 0, second_ = 0, button_ = 0;
};

TEST_F(FocusTest, ShowingActivatesBeforeShowReturnsAndFocusMovesInOrder) {
  platform_.Show(window_, ShowCommand::kShow);
  EXPECT_EQ(FocusNotes(), (std::vector<std::string>{Note("activated", window_)}));
  EXPECT_EQ(platform_.GetFocus(), 0u);  // the listener decides where the focus goes

  platform_.SetFocus(first_);
  platform_.SetFocus(second_);
  EXPECT_EQ(platform_.GetFocus(), second_);
  driver_.ProcessEvents(20);  // the toolkit's own activation follows and changes nothing
  EXPECT_EQ(FocusNotes(),
            (std::vector<std::string>{Note("activated", window_), Note("focus-in", first_),
                                      Note("focus-out", first_), Note("focus-in", second_)}));
}

TEST_F(FocusTest, AnotherWindowTakesTheActivationAndTheFocus) {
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

  // Focus into a control of an inactive window activates that window first.
  recorder_.notes.clear();
  platform_.SetFocus(second_);
  EXPECT_EQ(FocusNotes(),
            (std::vector<std::string>{Note("deactivated", other), Note("focus-out", other_edit),
                                      Note("activated", window_), Note("focus-in", second_)}));
  EXPECT_EQ(platform_.GetFocus(), second_);
}

TEST_F(FocusTest, HiddenOrDisabledControlsGiveUpTheFocus) {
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

TEST_F(FocusTest, ToolkitTabChainNeverMovesTheFocus) {
  ShowAll(window_);
  platform_.SetFocus(first_);
  EXPECT_FALSE(driver_.Facts(first_).takes_tab_focus);
  EXPECT_FALSE(driver_.Facts(button_).takes_tab_focus);
  recorder_.consume_keys = false;  // nobody handles Tab: it must still go nowhere
  driver_.PressKey(first_, "Tab");
  driver_.PressKey(first_, "Shift+Tab");
  EXPECT_EQ(platform_.GetFocus(), first_);
  EXPECT_EQ(recorder_.keys.size(), 2u);
}

TEST_F(FocusTest, ClickingAControlFocusesIt) {
  ShowAll(window_);
  platform_.SetFocus(first_);
  driver_.Click(second_);
  EXPECT_EQ(platform_.GetFocus(), second_);
  driver_.Click(button_);
  EXPECT_EQ(platform_.GetFocus(), button_);
  EXPECT_EQ(recorder_.Count(Note("clicked", button_)), 1);
}

}  // namespace
}  // namespace platform::qt
