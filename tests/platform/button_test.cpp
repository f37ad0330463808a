// Push buttons: a click by the mouse or by Space reports Clicked; Enter on a focused button does
// nothing by itself; never a default button.
#include "tests/platform/backend_fixture.h"

namespace platform::qt {
namespace {

class ButtonTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    window_ = MakeWindow();
    button_ = MakeControl(ControlKind::kButton, window_, {248, 16, 64, 32});
    platform_.SetText(button_, "\xBC\xC6\xCB\xE3");  // 计算
    ShowAll(window_, {button_});
    platform_.SetFocus(button_);
  }
  int Clicks() const { return recorder_.Count(Recorder::Note("clicked", button_)); }

  Handle window_ = 0, button_ = 0;
};

TEST_F(ButtonTest, MouseAndSpaceClickEnterDoesNot) {
  driver_.Click(button_);
  EXPECT_EQ(Clicks(), 1);
  driver_.PressKey(button_, "Space");
  EXPECT_EQ(Clicks(), 2);
  driver_.PressKey(button_, "Return");
  driver_.PressKey(button_, "Enter");
  EXPECT_EQ(Clicks(), 2);
  // The hook saw every key first.
  ASSERT_EQ(recorder_.keys.size(), 3u);
  EXPECT_EQ(recorder_.keys[0].key, key::kSpace);
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks) {
  platform_.SetEnabled(button_, false);
  driver_.Click(button_);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, NeverADefaultButtonAndCaptionInGbk) {
  ControlStyle style;
  style.kind = ControlKind::kButton;
  style.button.default_button = true;
  platform_.SetControlStyle(button_, style);
  const WidgetFacts facts = driver_.Facts(button_);
  EXPECT_EQ(facts.class_name, "QPushButton");
  EXPECT_FALSE(facts.auto_default);
  EXPECT_FALSE(facts.is_default);
  EXPECT_EQ(facts.font_pixel_size, 12);
  EXPECT_EQ(platform_.GetText(button_), "\xBC\xC6\xCB\xE3");
  driver_.PressKey(button_, "Return");
  EXPECT_EQ(Clicks(), 0);
}

}  // namespace
}  // namespace platform::qt
