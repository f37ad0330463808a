// The Qt message boxes beyond the conformance suite: keys and the close box, the default
// button, the icon and font, Qt's modality for each kind of box, the window a box stands over, and
// its width for its caption.
#include <functional>
#include <memory>

#include "platform/qt/qt_platform.h"
#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

class MessageBoxTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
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
    qt_.After(50, [this, done, while_open] {
      if (*done) return;
      facts_ = qt_.Box();
      try {
        while_open();
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
    });
    Driver* driver = &qt_;
    qt_.After(3000, [driver, done] {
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

TEST_F(MessageBoxTest, TheFirstButtonIsTheDefault) {
  const struct {
    std::uint32_t flags;
    const char* first;
  } cases[] = {
      {box::kOk, "OK"},           {box::kOkCancel, "OK"}, {box::kAbortRetryIgnore, "Abort"},
      {box::kYesNoCancel, "Yes"}, {box::kYesNo, "Yes"},   {box::kRetryCancel, "Retry"}};
  for (const auto& c : cases) {
    Show(c.flags, [&] { qt_.PressKeyInBox("Return"); });
    EXPECT_EQ(facts_.default_button, c.first);
  }
}

TEST_F(MessageBoxTest, TheIconOfTheFlagsAndTheFontOfTheControls) {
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
    Show(c.flags, [&] { qt_.ClickBoxButton("OK"); });
    EXPECT_EQ(facts_.icon, c.icon);
  }
  // The box speaks the default GUI font of the controls, the CJK one where it is installed.
  EXPECT_EQ(facts_.font_family, qt_.Facts(button_).font_family);
}

// Qt's modalities: application-modal for a task- or system-modal box (which also stays on top),
// window-modal for an owned one, none else.
TEST_F(MessageBoxTest, TheModalityOfTheFlagsAndTheOwner) {
  const struct {
    std::uint32_t flags;
    Handle owner;
    const char* modality;
    bool on_top;
  } cases[] = {
      {box::kTaskModal, 0, "application", false},
      {box::kSystemModal, 0, "application", true},
      {box::kOk, button_, "window", false},
      {box::kIconError, 0, "none", false},
  };
  for (const auto& c : cases) {
    Show(
        c.flags, [&] { qt_.ClickBoxButton("OK"); }, c.owner);
    EXPECT_EQ(facts_.modality, c.modality) << c.flags;
    EXPECT_EQ(facts_.stays_on_top, c.on_top) << c.flags;
  }
}

TEST_F(MessageBoxTest, TheWindowSystemHasTheActiveWindowActiveAgain) {
  platform_.Activate(window_);
  Show(box::kTaskModal, [&] { qt_.ClickBoxButton("OK"); });
  qt_.ProcessEvents(20);
  EXPECT_TRUE(qt_.Window(window_).active);
}

TEST_F(MessageBoxTest, KeysAndTheCloseBoxAnswerWhereTheBoxHasAnAnswerForThem) {
  EXPECT_EQ(Show(box::kOk, [&] { qt_.PressKeyInBox("Esc"); }), box::kAnswerOk);
  EXPECT_EQ(Show(box::kOk, [&] { qt_.PressKeyInBox("Return"); }), box::kAnswerOk);
  EXPECT_EQ(Show(box::kOk, [&] { qt_.CloseBoxWindow(); }), box::kAnswerOk);
  EXPECT_EQ(Show(box::kOkCancel, [&] { qt_.PressKeyInBox("Esc"); }), box::kAnswerCancel);
  EXPECT_EQ(Show(box::kOkCancel, [&] { qt_.CloseBoxWindow(); }), box::kAnswerCancel);
  EXPECT_EQ(Show(box::kOkCancel, [&] { qt_.PressKeyInBox("Return"); }), box::kAnswerOk);
  // Without Cancel, Esc and the close box do nothing: the box stays until a button is pressed.
  EXPECT_EQ(Show(box::kYesNo,
                 [&] {
                   qt_.PressKeyInBox("Esc");
                   qt_.CloseBoxWindow();
                   EXPECT_TRUE(qt_.Box().open);
                   qt_.ClickBoxButton("No");
                 }),
            box::kAnswerNo);
}

TEST_F(MessageBoxTest, DefaultButtonOfTheFlags) {
  EXPECT_EQ(Show(box::kOkCancel | box::kDefaultButton2, [&] { qt_.PressKeyInBox("Return"); }),
            box::kAnswerCancel);
  EXPECT_EQ(facts_.default_button, "Cancel");
  EXPECT_EQ(Show(box::kYesNoCancel | box::kDefaultButton3, [&] { qt_.PressKeyInBox("Return"); }),
            box::kAnswerCancel);
  // A default button the box does not have means the first.
  EXPECT_EQ(Show(box::kYesNo | box::kDefaultButton4, [&] { qt_.PressKeyInBox("Return"); }),
            box::kAnswerYes);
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
    qt_.ProcessEvents(20);
    Show(box::kTaskModal, [&] { qt_.ClickBoxButton("OK"); });
    EXPECT_EQ(facts_.stands_over, c.over);
  }
  // A box with an owner stands over its owner, whichever window is active.
  platform_.Show(window_, ShowCommand::kShowNoActivate);
  platform_.Show(other, ShowCommand::kShowNoActivate);
  platform_.Activate(other);
  Show(
      box::kOk, [&] { qt_.ClickBoxButton("OK"); }, button_);
  EXPECT_EQ(facts_.stands_over, window_);
}

// The title bar shows the caption beside its icon and buttons: "信息：" is three full-width
// characters of the 12-pixel GUI font, and no narrower in the title font.
TEST_F(MessageBoxTest, ABoxIsWideEnoughForItsCaption) {
  Show(
      box::kTaskModal, [&] { qt_.ClickBoxButton("OK"); }, 0, "BMI", "");
  const int without_caption = facts_.width;
  Show(
      box::kTaskModal, [&] { qt_.ClickBoxButton("OK"); }, 0, "BMI", "\xD0\xC5\xCF\xA2\xA3\xBA");
  EXPECT_GE(facts_.width, without_caption + 3 * 12);
  const int with_caption = facts_.width;
  Show(
      box::kTaskModal, [&] { qt_.ClickBoxButton("OK"); }, 0, "BMI",
      "\xD0\xC5\xCF\xA2\xA3\xBA\xD0\xC5\xCF\xA2\xA3\xBA");
  EXPECT_GE(facts_.width, with_caption + 3 * 12);
  // No caption makes a box wider than the screen.
  std::string endless;
  for (int i = 0; i < 5000; ++i) endless += "\xD0\xC5";  // 信
  Show(
      box::kTaskModal, [&] { qt_.ClickBoxButton("OK"); }, 0, "BMI", endless.c_str());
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
