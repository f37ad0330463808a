// The Qt widgets behind the controls: none of them in Qt's own Tab chain, Qt's Backtab key, and a
// push button that is never a default button.
#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

class ControlsTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    window_ = MakeWindow();
    edit_ = MakeEdit(window_, {88, 56, 72, 25});
    button_ = MakeControl(ControlKind::kButton, window_, {248, 16, 64, 32});
    ShowAll(window_, {edit_, button_});
    platform_.SetFocus(edit_);
  }
  Handle window_ = 0, edit_ = 0, button_ = 0;
};

TEST_F(ControlsTest, NoneIsInTheToolkitsTabChain) {
  EXPECT_FALSE(qt_.Facts(edit_).takes_tab_focus);
  EXPECT_FALSE(qt_.Facts(button_).takes_tab_focus);
}

TEST_F(ControlsTest, BacktabIsShiftTab) {
  recorder_.consume_keys = true;
  qt_.PressKey(edit_, "Backtab");
  ASSERT_EQ(recorder_.keys.size(), 1u);
  EXPECT_EQ(recorder_.keys[0].key, key::kTab);
  EXPECT_TRUE(recorder_.keys[0].shift);
}

TEST_F(ControlsTest, AButtonIsNeverADefaultButton) {
  platform_.SetText(button_, "\xBC\xC6\xCB\xE3");  // 计算
  ControlStyle style;
  style.kind = ControlKind::kButton;
  style.button.default_button = true;
  platform_.SetControlStyle(button_, style);
  platform_.SetFocus(button_);
  const WidgetFacts facts = qt_.Facts(button_);
  EXPECT_EQ(facts.class_name, "QPushButton");
  EXPECT_FALSE(facts.auto_default);
  EXPECT_FALSE(facts.is_default);
  EXPECT_EQ(facts.font_pixel_size, 12);
  EXPECT_EQ(facts.shown_text, "\xE8\xAE\xA1\xE7\xAE\x97");
  qt_.PressKey(button_, "Return");
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", button_)), 0);
}

}  // namespace
}  // namespace platform::qt
