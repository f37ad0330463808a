// The key hook: every press reaches the listener before any widget, translated with its
// modifiers; consumed presses go no further; Alt+F4 asks to close also without a window manager.
#include "tests/platform/backend_fixture.h"

namespace platform::qt {
namespace {

// Each test starts with a shown window holding one edit box that has the focus, so a key sent to
// the edit takes the ordinary route of typed input.
class KeyboardTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    window_ = MakeWindow();
    edit_ = MakeEdit(window_, {88, 56, 72, 25});
    ShowAll(window_, {edit_});
    platform_.SetFocus(edit_);
  }
  Handle window_ = 0, edit_ = 0;
};

// One row: the key text handed to the driver, then the code and the modifiers the listener must be
// told.
struct KeyCase {
  const char* keys;
  int key;
  bool shift, ctrl, alt;
};

TEST_F(KeyboardTest, PressesAreTranslatedWithTheirModifiers) {
  // Different keys may share a code: Backtab must arrive as Tab with shift set, and Num+7 as plain
  // '7'. Home stands for the keys reported only as kOther.
  const KeyCase cases[] = {
      {"Tab", key::kTab, false, false, false},
      {"Shift+Tab", key::kTab, true, false, false},
      {"Backtab", key::kTab, true, false, false},
      {"Ctrl+Tab", key::kTab, false, true, false},
      {"Return", key::kReturn, false, false, false},
      {"Enter", key::kReturn, false, false, false},  // the keypad's
      {"Esc", key::kEscape, false, false, false},
      {"F1", key::kF1, false, false, false},
      {"Shift+F1", key::kF1, true, false, false},
      {"Alt+F4", key::kF4, false, false, true},
      {"Space", key::kSpace, false, false, false},
      {"A", 'A', false, false, false},
      {"Shift+Z", 'Z', true, false, false},
      {"Ctrl+Alt+Q", 'Q', false, true, true},
      {"7", '7', false, false, false},
      {"Num+7", '7', false, false, false},
      {"Num+0", '0', false, false, false},
      {"Num+-", key::kMinus, false, false, false},
      {"-", key::kMinus, false, false, false},
      {"Num+.", key::kPeriod, false, false, false},
      {"Num+/", key::kSlash, false, false, false},
      {"Left", key::kLeft, false, false, false},
      {"Backspace", key::kBack, false, false, false},
      {"Home", key::kOther, false, false, false},
  };
  // Consuming every press keeps the rows independent: no character lands in the edit and Alt+F4
  // does not ask to close. The two checks after the loop rely on this.
  recorder_.consume_keys = true;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    recorder_.keys.clear();
    driver_.PressKey(edit_, c.keys);
    // The list was cleared for this row, so a press delivered twice fails here; the assertion also
    // guards the index below.
    ASSERT_EQ(recorder_.keys.size(), 1u);
    const KeyPress& press = recorder_.keys[0];
    EXPECT_EQ(press.target, edit_);
    EXPECT_EQ(press.key, c.key);
    EXPECT_EQ(press.shift, c.shift);
    EXPECT_EQ(press.ctrl, c.ctrl);
    EXPECT_EQ(press.alt, c.alt);
  }
  EXPECT_EQ(platform_.GetText(edit_), "");
  EXPECT_EQ(recorder_.Count(Recorder::Note("close", window_)), 0);
}

TEST_F(KeyboardTest, ConsumedPressesNeverReachTheWidget) {
  recorder_.consume_keys = true;
  driver_.TypeText(edit_, "ab");
  EXPECT_EQ(platform_.GetText(edit_), "");
  ASSERT_EQ(recorder_.keys.size(), 2u);
  // Typing a lower-case "a" still reports 'A', as the code names the key and not the character.
  EXPECT_EQ(recorder_.keys[0].key, 'A');

  recorder_.consume_keys = false;
  driver_.TypeText(edit_, "ab");
  EXPECT_EQ(platform_.GetText(edit_), "ab");
  // The list is not cleared between the halves: 2 consumed presses plus 2 passed on make 4, so the
  // listener also hears those it lets through.
  EXPECT_EQ(recorder_.keys.size(), 4u);
}

TEST_F(KeyboardTest, TheWindowIsTheTargetWhenNoControlHasTheFocus) {
  platform_.Show(edit_, ShowCommand::kHide);
  // With the edit hidden and the focus taken away, the press can only be reported for the window
  // itself.
  platform_.SetFocus(0);
  recorder_.keys.clear();
  recorder_.consume_keys = true;
  driver_.PressKey(window_, "Esc");
  ASSERT_EQ(recorder_.keys.size(), 1u);
  EXPECT_EQ(recorder_.keys[0].target, window_);
}

TEST_F(KeyboardTest, AltF4AsksToCloseWhenTheListenerLetsItPass) {
  recorder_.consume_keys = false;
  driver_.PressKey(edit_, "Alt+F4");
  EXPECT_EQ(recorder_.Count(Recorder::Note("close", window_)), 1);
  // Alt+F4 only notes a close request; the window outlives it.
  EXPECT_TRUE(platform_.IsAlive(window_));
}

}  // namespace
}  // namespace platform::qt
