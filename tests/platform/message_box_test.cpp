// Message boxes: text and caption in GBK, the buttons, icon and default button of the flags, the
// answer for each way of closing, and what each modality keeps from input while the box is open.
#include <functional>
#include <memory>

#include "tests/platform/backend_fixture.h"

namespace platform::qt {
namespace {

class MessageBoxTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    window_ = MakeWindow();
    button_ = MakeControl(ControlKind::kButton, window_, {248, 16, 64, 32});
    ShowAll(window_, {button_});
  }

  // Shows a box and runs `while_open` from the event loop once it is up. Should the box still be
  // open a while later, its first button closes it, so that a failing test does not hang.
  int Show(std::uint32_t flags, std::function<void()> while_open, Handle owner = 0,
           const char* text = "BMI", const char* caption = "Caption") {
    // The timers may outlive the call (and the test): they check that their box is still up.
    auto done = std::make_shared<bool>(false);
    driver_.After(50, [this, done, while_open] {
      if (*done) return;
      facts_ = driver_.Box();
      try {
        while_open();
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
    });
    Driver* driver = &driver_;
    driver_.After(3000, [driver, done] {
      if (*done) return;
      const BoxFacts still = driver->Box();
      if (!still.open) return;
      ADD_FAILURE() << "the box was still open";
      driver->ClickBoxButton(still.buttons.front());
    });
    const int answer = platform_.ShowMessageBox(owner, text, caption, flags);
    *done = true;
    return answer;
  }

  Handle window_ = 0, button_ = 0;
  BoxFacts facts_;
};

TEST_F(MessageBoxTest, ButtonsAnswerWithTheirCodes) {
  struct Case {
    std::uint32_t flags;
    std::vector<std::string> buttons;
    std::vector<std::string> captions;  // as a Chinese desktop labels them
    const char* press;
    int answer;
  };
  const Case cases[] = {
      {box::kOk, {"OK"}, {"确定"}, "OK", box::kAnswerOk},
      {box::kOkCancel, {"OK", "Cancel"}, {"确定", "取消"}, "Cancel", box::kAnswerCancel},
      {box::kAbortRetryIgnore,
       {"Abort", "Retry", "Ignore"},
       {"中止", "重试", "忽略"},
       "Abort",
       box::kAnswerAbort},
      {box::kAbortRetryIgnore,
       {"Abort", "Retry", "Ignore"},
       {"中止", "重试", "忽略"},
       "Ignore",
       box::kAnswerIgnore},
      {box::kYesNoCancel, {"Yes", "No", "Cancel"}, {"是", "否", "取消"}, "No", box::kAnswerNo},
      {box::kYesNo, {"Yes", "No"}, {"是", "否"}, "Yes", box::kAnswerYes},
      {box::kRetryCancel, {"Retry", "Cancel"}, {"重试", "取消"}, "Retry", box::kAnswerRetry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    const int answer = Show(c.flags | box::kTaskModal, [&] { driver_.ClickBoxButton(c.press); });
    EXPECT_EQ(answer, c.answer);
    std::vector<std::string> shown = facts_.buttons;
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    std::vector<std::string> captions = facts_.captions, expected_captions = c.captions;
    std::sort(captions.begin(), captions.end());
    std::sort(expected_captions.begin(), expected_captions.end());
    EXPECT_EQ(captions, expected_captions);
    EXPECT_EQ(facts_.default_button, c.buttons.front());
  }
}

TEST_F(MessageBoxTest, KeysAndTheCloseBoxAnswerWhereTheBoxHasAnAnswerForThem) {
  EXPECT_EQ(Show(box::kOk, [&] { driver_.PressKeyInBox("Esc"); }), box::kAnswerOk);
  EXPECT_EQ(Show(box::kOk, [&] { driver_.PressKeyInBox("Return"); }), box::kAnswerOk);
  EXPECT_EQ(Show(box::kOk, [&] { driver_.CloseBoxWindow(); }), box::kAnswerOk);
  EXPECT_EQ(Show(box::kOkCancel, [&] { driver_.PressKeyInBox("Esc"); }), box::kAnswerCancel);
  EXPECT_EQ(Show(box::kOkCancel, [&] { driver_.CloseBoxWindow(); }), box::kAnswerCancel);
  EXPECT_EQ(Show(box::kOkCancel, [&] { driver_.PressKeyInBox("Return"); }), box::kAnswerOk);
  // Without Cancel, Esc and the close box do nothing: the box stays until a button is pressed.
  EXPECT_EQ(Show(box::kYesNo,
                 [&] {
                   driver_.PressKeyInBox("Esc");
                   driver_.CloseBoxWindow();
                   EXPECT_TRUE(driver_.Box().open);
                   driver_.ClickBoxButton("No");
                 }),
            box::kAnswerNo);
}

TEST_F(MessageBoxTest, DefaultButtonOfTheFlags) {
  EXPECT_EQ(Show(box::kOkCancel | box::kDefaultButton2, [&] { driver_.PressKeyInBox("Return"); }),
            box::kAnswerCancel);
  EXPECT_EQ(facts_.default_button, "Cancel");
  EXPECT_EQ(
      Show(box::kYesNoCancel | box::kDefaultButton3, [&] { driver_.PressKeyInBox("Return"); }),
      box::kAnswerCancel);
  // A default button the box does not have means the first.
  EXPECT_EQ(Show(box::kYesNo | box::kDefaultButton4, [&] { driver_.PressKeyInBox("Return"); }),
            box::kAnswerYes);
}

TEST_F(MessageBoxTest, TextCaptionAndIconInChinese) {
  struct Case {
    std::uint32_t flags;
    const char* icon;
  };
  const Case cases[] = {{box::kIconError, "error"},
                        {box::kIconQuestion, "question"},
                        {box::kIconWarning, "warning"},
                        {box::kIconInformation, "information"},
                        {0x50, "none"},
                        {0, "none"}};
  for (const Case& c : cases) {
    Show(
        c.flags, [&] { driver_.ClickBoxButton("OK"); }, 0,
        "\xC4\xE3\xCC\xAB\xCA\xDD\xC1\xCB",  // 你太瘦了
        "\xD0\xC5\xCF\xA2\xA3\xBA");         // 信息：
    EXPECT_EQ(facts_.icon, c.icon);
    EXPECT_EQ(facts_.text, "\xE4\xBD\xA0\xE5\xA4\xAA\xE7\x98\xA6\xE4\xBA\x86");
    EXPECT_EQ(facts_.title, "\xE4\xBF\xA1\xE6\x81\xAF\xEF\xBC\x9A");
  }
  // No caption: the title a Chinese desktop gives such a box.
  Show(
      box::kOk, [&] { driver_.ClickBoxButton("OK"); }, 0, "x", nullptr);
  EXPECT_EQ(facts_.title, "\xE9\x94\x99\xE8\xAF\xAF");  // 错误
  // The box speaks the default GUI font of the controls, the CJK one where it is installed.
  EXPECT_EQ(facts_.font_family, driver_.Facts(button_).font_family);
}

TEST_F(MessageBoxTest, TaskModalKeepsEveryWindowFromInput) {
  const Handle other = MakeWindow({500, 100, 200, 100});
  const Handle other_button = MakeControl(ControlKind::kButton, other, {10, 10, 60, 30});
  ShowAll(other, {other_button});
  bool enabled_while_open = true;
  const int answer = Show(box::kTaskModal, [&] {
    driver_.Click(button_);
    driver_.Click(other_button);
    driver_.PressKey(button_, "A");
    enabled_while_open = platform_.IsEnabled(window_) || platform_.IsEnabled(other);
    driver_.ClickBoxButton("OK");
  });
  EXPECT_EQ(answer, box::kAnswerOk);
  EXPECT_EQ(facts_.modality, "application");
  EXPECT_FALSE(enabled_while_open);
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", button_)), 0);
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", other_button)), 0);
  EXPECT_TRUE(recorder_.keys.empty());
  EXPECT_TRUE(platform_.IsEnabled(window_));

  // System-modal likewise, and on top.
  Show(box::kSystemModal, [&] {
    driver_.Click(button_);
    driver_.ClickBoxButton("OK");
  });
  EXPECT_EQ(facts_.modality, "application");
  EXPECT_TRUE(facts_.stays_on_top);
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", button_)), 0);
}

TEST_F(MessageBoxTest, WithoutModalityOrOwnerNothingIsKeptFromInput) {
  bool enabled_while_open = false;
  Show(box::kIconError, [&] {
    driver_.Click(button_);
    enabled_while_open = platform_.IsEnabled(window_);
    driver_.ClickBoxButton("OK");
  });
  EXPECT_EQ(facts_.modality, "none");
  EXPECT_TRUE(enabled_while_open);
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", button_)), 1);
}

TEST_F(MessageBoxTest, AnOwnerIsKeptFromInputAndOtherWindowsAreNot) {
  const Handle other = MakeWindow({500, 100, 200, 100});
  const Handle other_button = MakeControl(ControlKind::kButton, other, {10, 10, 60, 30});
  ShowAll(other, {other_button});
  Show(
      box::kOk,
      [&] {
        driver_.Click(button_);
        driver_.Click(other_button);
        driver_.ClickBoxButton("OK");
      },
      button_);  // any handle of the window stands for the window
  EXPECT_EQ(facts_.modality, "window");
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", button_)), 0);
  EXPECT_EQ(recorder_.Count(Recorder::Note("clicked", other_button)), 1);
}

TEST_F(MessageBoxTest, TheActiveWindowIsActiveAgainAfterTheBox) {
  platform_.Activate(window_);
  recorder_.notes.clear();
  Show(box::kTaskModal, [&] { driver_.ClickBoxButton("OK"); });
  driver_.ProcessEvents(20);
  ASSERT_FALSE(recorder_.About(window_).empty());
  EXPECT_EQ(recorder_.About(window_).back(), Recorder::Note("activated", window_));
  EXPECT_TRUE(driver_.Window(window_).active);
}

// The window system places a box over the window it is a transient of and keeps it above it.
TEST_F(MessageBoxTest, ABoxWithoutOwnerStandsOverTheWindowTheUserWorksIn) {
  const Handle other = MakeWindow({500, 100, 200, 100});
  ShowAll(other);
  struct Case {
    const char* what;
    Handle activate;  // 0: none
    std::vector<Handle> hide;
    Handle over;
  };
  const Case cases[] = {
      {"the active window", window_, {}, window_},
      {"another active window", other, {}, other},
      {"the last active one, hidden since: the last one made that shows", other, {other}, window_},
      {"no window shows", 0, {window_, other}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform_.Show(window_, ShowCommand::kShowNoActivate);
    platform_.Show(other, ShowCommand::kShowNoActivate);
    if (c.activate != 0) platform_.Activate(c.activate);
    for (Handle window : c.hide) platform_.Show(window, ShowCommand::kHide);
    driver_.ProcessEvents(20);
    Show(box::kTaskModal, [&] { driver_.ClickBoxButton("OK"); });
    EXPECT_EQ(facts_.stands_over, c.over);
  }
  // A box with an owner stands over its owner, whichever window is active.
  platform_.Show(window_, ShowCommand::kShowNoActivate);
  platform_.Show(other, ShowCommand::kShowNoActivate);
  platform_.Activate(other);
  Show(
      box::kOk, [&] { driver_.ClickBoxButton("OK"); }, button_);
  EXPECT_EQ(facts_.stands_over, window_);
}

// The title bar shows the caption beside its icon and buttons: "信息：" is three full-width
// characters of the 12-pixel GUI font, and no narrower in the title font.
TEST_F(MessageBoxTest, ABoxIsWideEnoughForItsCaption) {
  Show(
      box::kTaskModal, [&] { driver_.ClickBoxButton("OK"); }, 0, "BMI", "");
  const int without_caption = facts_.width;
  Show(
      box::kTaskModal, [&] { driver_.ClickBoxButton("OK"); }, 0, "BMI", "\xD0\xC5\xCF\xA2\xA3\xBA");
  EXPECT_GE(facts_.width, without_caption + 3 * 12);
  const int with_caption = facts_.width;
  Show(
      box::kTaskModal, [&] { driver_.ClickBoxButton("OK"); }, 0, "BMI",
      "\xD0\xC5\xCF\xA2\xA3\xBA\xD0\xC5\xCF\xA2\xA3\xBA");
  EXPECT_GE(facts_.width, with_caption + 3 * 12);
  // No caption makes a box wider than the screen.
  std::string endless;
  for (int i = 0; i < 5000; ++i) endless += "\xD0\xC5";  // 信
  Show(
      box::kTaskModal, [&] { driver_.ClickBoxButton("OK"); }, 0, "BMI", endless.c_str());
  EXPECT_LE(facts_.width, platform_.ScreenSize().width);
}

TEST(MessageBoxWithoutToolkitTest, CannotBeShown) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<Platform> platform = CreatePlatform(argc, argv);
  EXPECT_EQ(platform->ShowMessageBox(0, "x", "y", 0), 0);
}

}  // namespace
}  // namespace platform::qt
