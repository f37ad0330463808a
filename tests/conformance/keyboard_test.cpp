// The key hook: every press reaches the listener before any control, translated with its
// modifiers; consumed presses go no further; what the window system does with the rest.
#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

namespace key = platform::key;
using platform::KeyPress;
using platform::ShowCommand;

class Keyboard : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    form_ = MakeEditAndButton();
  }
  EditAndButton form_;
};

// One press in the driver's notation and the translation expected of it. Letters and digits are
// expected as their character code, letters in upper case, so "A" without Shift is still 'A'.
struct KeyRow {
  const char* keys;
  int key;
  bool shift, ctrl, alt;
};

TEST_F(Keyboard, PressesAreTranslatedWithTheirModifiers) {
  const KeyRow rows[] = {
      {"Tab", key::kTab, false, false, false},
      {"Shift+Tab", key::kTab, true, false, false},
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
  // Consuming matters here: the rows share one form, and a Tab, Alt+F4 or letter let through could
  // act on it and spoil the checks after the loop.
  recorder_.consume_keys = true;
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.keys);
    // Cleared for each row, so that the size of one below counts this press alone.
    recorder_.keys.clear();
    driver_.PressKey(form_.edit, row.keys);
    // ASSERT rather than EXPECT, since keys[0] is read next and must exist.
    ASSERT_EQ(recorder_.keys.size(), 1u);
    const KeyPress& press = recorder_.keys[0];
    EXPECT_EQ(press.target, form_.edit);
    EXPECT_EQ(press.key, row.key);
    EXPECT_EQ(press.shift, row.shift);
    EXPECT_EQ(press.ctrl, row.ctrl);
    EXPECT_EQ(press.alt, row.alt);
  }
  // Consumed, none of them did anything.
  EXPECT_EQ(platform_.GetText(form_.edit), "");
  EXPECT_EQ(recorder_.Count(Note("close", form_.window)), 0);
  EXPECT_EQ(platform_.GetFocus(), form_.edit);
}

TEST_F(Keyboard, ConsumedPressesNeverReachTheBox) {
  recorder_.consume_keys = true;
  driver_.Type(form_.edit, "ab");
  EXPECT_EQ(platform_.GetText(form_.edit), "");
  ASSERT_EQ(recorder_.keys.size(), 2u);
  // The hook reports keys, not characters: typing a small "a" arrives as 'A'.
  EXPECT_EQ(recorder_.keys[0].key, 'A');
  EXPECT_EQ(recorder_.keys[1].key, 'B');

  recorder_.consume_keys = false;
  driver_.Type(form_.edit, "ab");
  EXPECT_EQ(platform_.GetText(form_.edit), "ab");
  // The list was not cleared in between: two consumed presses plus two that passed make four.
  EXPECT_EQ(recorder_.keys.size(), 4u);
  // One edit is reported for each character that got in; the consumed pair added none.
  EXPECT_EQ(recorder_.Count(Note("edited", form_.edit)), 2);
}

TEST_F(Keyboard, TheWindowIsTheTargetWhenNoControlHasTheFocus) {
  platform_.Show(form_.edit, ShowCommand::kHide);
  platform_.Show(form_.button, ShowCommand::kHide);
  // Hiding the focused edit box hands the focus to its parent window, so it is cleared explicitly
  // to leave no control or window holding it.
  platform_.SetFocus(0);
  recorder_.keys.clear();
  recorder_.consume_keys = true;
  driver_.PressKey(form_.window, "Esc");
  ASSERT_EQ(recorder_.keys.size(), 1u);
  EXPECT_EQ(recorder_.keys[0].target, form_.window);
}

TEST_F(Keyboard, AltF4AsksToCloseWhenTheListenerLetsItPass) {
  recorder_.consume_keys = true;
  driver_.PressKey(form_.edit, "Alt+F4");
  EXPECT_EQ(recorder_.Count(Note("close", form_.window)), 0);
  recorder_.consume_keys = false;
  driver_.PressKey(form_.edit, "Alt+F4");
  // Counted from the start of the test, so this is the second press alone; the consumed one added
  // nothing.
  EXPECT_EQ(recorder_.Count(Note("close", form_.window)), 1);
  // The close note is only a request: the window lives on until the program destroys it.
  EXPECT_TRUE(platform_.IsAlive(form_.window));
}

TEST_F(Keyboard, SpaceClicksAButtonAndReturnDoesNot) {
  // Counts since the test began and is never reset, so a count that stays at 1 means the presses
  // in between clicked nothing.
  const auto clicks = [&] { return recorder_.Count(Note("clicked", form_.button)); };
  platform_.SetFocus(form_.button);
  driver_.PressKey(form_.button, "Space");
  EXPECT_EQ(clicks(), 1);
  driver_.PressKey(form_.button, "Return");
  driver_.PressKey(form_.button, "Enter");
  EXPECT_EQ(clicks(), 1);
  // The hook saw every key first, and a consumed Space clicks nothing.
  ASSERT_EQ(recorder_.keys.size(), 3u);
  EXPECT_EQ(recorder_.keys[0].key, key::kSpace);
  recorder_.consume_keys = true;
  driver_.PressKey(form_.button, "Space");
  EXPECT_EQ(clicks(), 1);
}

TEST_F(Keyboard, ADisabledButtonIgnoresClicks) {
  platform_.SetEnabled(form_.button, false);
  driver_.Click(form_.button);
  EXPECT_EQ(recorder_.Count(Note("clicked", form_.button)), 0);
  // The same click on the enabled button must count, which shows that the zero above came from
  // disabling and not from a click that missed.
  platform_.SetEnabled(form_.button, true);
  driver_.Click(form_.button);
  EXPECT_EQ(recorder_.Count(Note("clicked", form_.button)), 1);
}

}  // namespace
}  // namespace conformance
