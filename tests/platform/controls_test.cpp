// The Qt widgets behind the controls: none of them in Qt's own Tab chain, Qt's Backtab key, and a
// push button that is never a default button.
#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

class ControlsTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    form_ = MakeEditAndButton();
  }
  EditAndButton form_;
};

TEST_F(ControlsTest, NoneIsInTheToolkitsTabChain) {
  EXPECT_FALSE(qt_.Facts(form_.edit).takes_tab_focus);
  EXPECT_FALSE(qt_.Facts(form_.button).takes_tab_focus);
}

TEST_F(ControlsTest, BacktabIsShiftTab) {
  recorder_.consume_keys = true;
  qt_.PressKey(form_.edit, "Backtab");
  ASSERT_EQ(recorder_.keys.size(), 1u);
  EXPECT_EQ(recorder_.keys[0].key, key::kTab);
  EXPECT_TRUE(recorder_.keys[0].shift);
}

TEST_F(ControlsTest, AButtonIsNeverADefaultButton) {
  platform_.SetText(form_.button, "\xBC\xC6\xCB\xE3");  // 计算
  ControlStyle style;
  style.kind = ControlKind::kButton;
  style.button.default_button = true;
  platform_.SetControlStyle(form_.button, style);
  platform_.SetFocus(form_.button);
  const WidgetFacts facts = qt_.Facts(form_.button);
  EXPECT_EQ(facts.class_name, "QPushButton");
  EXPECT_FALSE(facts.auto_default);
  EXPECT_FALSE(facts.is_default);
  EXPECT_EQ(facts.font_pixel_size, 12);
  EXPECT_EQ(facts.shown_text, "\xE8\xAE\xA1\xE7\xAE\x97");
  qt_.PressKey(form_.button, "Return");
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", form_.button)), 0);
}

}  // namespace
}  // namespace platform::qt
