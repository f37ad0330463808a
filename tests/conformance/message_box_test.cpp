// Message boxes: each set of buttons answers with its codes, text and caption in GBK, and what a
// box keeps from input while it is open, by its modality and its owner.
#include <algorithm>

#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

namespace box = platform::box;
using platform::ControlKind;

class MessageBox : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    window_ = MakeWindow();
    button_ = MakeControl(ControlKind::kButton, window_, {248, 16, 64, 32});
    ShowAll(window_, {button_});
  }
  // Shows a box; once it is up, `inside` runs and then the user presses `press`.
  int Show(std::uint32_t flags, const std::string& press,
           std::function<void(const BoxSeen&)> inside = nullptr, Handle owner = 0,
           const std::string& text = "BMI", const char* caption = "Caption") {
    seen_ = BoxSeen{};
    bool opened = false;
    driver_.OnNextBox(
        [&, inside](const BoxSeen& seen) {
          opened = true;
          seen_ = seen;
          if (inside) inside(seen);
        },
        press);
    const int answer = platform_.ShowMessageBox(owner, text.c_str(), caption, flags);
    EXPECT_TRUE(opened) << "the box never showed";
    return answer;
  }
  int Clicks(Handle button) const { return recorder_.Count(Note("clicked", button)); }

  Handle window_ = 0, button_ = 0;
  BoxSeen seen_;
};

// "OK 确定": each button with what it reads, sorted.
std::vector<std::string> Labelled(const std::vector<std::string>& buttons,
                                  const std::vector<std::string>& captions) {
  std::vector<std::string> labelled;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    labelled.push_back(buttons[i] + " " + (i < captions.size() ? captions[i] : "(none)"));
  std::sort(labelled.begin(), labelled.end());
  return labelled;
}

TEST_F(MessageBox, EachButtonAnswersWithItsCode) {
  const struct {
    std::uint32_t flags;
    std::vector<std::string> buttons;
    std::vector<std::string> captions;  // as a Chinese desktop labels them
    const char* press;
    int answer;
  } rows[] = {
      {box::kOk, {"OK"}, {"确定"}, "OK", box::kAnswerOk},
      {box::kOkCancel, {"OK", "Cancel"}, {"确定", "取消"}, "Cancel", box::kAnswerCancel},
      {box::kOkCancel, {"OK", "Cancel"}, {"确定", "取消"}, "OK", box::kAnswerOk},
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
  for (const auto& row : rows) {
    SCOPED_TRACE(row.press);
    EXPECT_EQ(Show(row.flags | box::kTaskModal, row.press), row.answer);
    // Each button with its caption; their order on screen is the desktop's.
    EXPECT_EQ(Labelled(seen_.buttons, seen_.captions), Labelled(row.buttons, row.captions));
  }
}

TEST_F(MessageBox, TextAndCaptionAreGbk) {
  Show(box::kOk | box::kIconInformation, "OK", nullptr, 0, Gbk("你太瘦了"), Gbk("信息：").c_str());
  EXPECT_EQ(seen_.text, "你太瘦了");
  EXPECT_EQ(seen_.caption, "信息：");
  // No caption: the title a Chinese desktop gives such a box.
  Show(box::kOk | box::kIconError, "OK", nullptr, 0, "x", nullptr);
  EXPECT_EQ(seen_.caption, "错误");
  EXPECT_EQ(seen_.text, "x");
}

TEST_F(MessageBox, ATaskModalBoxDisablesEveryWindowWhileItIsOpen) {
  const Handle other = MakeWindow({500, 100, 200, 100});
  const Handle other_button = MakeControl(ControlKind::kButton, other, {10, 10, 60, 30});
  ShowAll(other, {other_button});
  // Not a system-modal box: on a window-message system that is a topmost box which, without an
  // owner, disables no window of the program.
  for (const std::uint32_t modality : {box::kTaskModal}) {
    SCOPED_TRACE("task-modal");
    bool enabled_while_open = true;
    recorder_.keys.clear();
    const int answer = Show(modality, "OK", [&](const BoxSeen&) {
      enabled_while_open = platform_.IsEnabled(window_) || platform_.IsEnabled(other);
      driver_.Click(button_);
      driver_.Click(other_button);
      driver_.PressKey(button_, "A");
    });
    EXPECT_EQ(answer, box::kAnswerOk);
    EXPECT_FALSE(enabled_while_open);
    EXPECT_EQ(Clicks(button_), 0);
    EXPECT_EQ(Clicks(other_button), 0);
    EXPECT_TRUE(recorder_.keys.empty());
    EXPECT_TRUE(platform_.IsEnabled(window_));
    EXPECT_TRUE(platform_.IsEnabled(other));
  }
}

TEST_F(MessageBox, ABoxWithoutModalityOrOwnerKeepsNothingFromInput) {
  bool enabled_while_open = false;
  Show(box::kIconError, "OK", [&](const BoxSeen&) {
    enabled_while_open = platform_.IsEnabled(window_);
    driver_.Click(button_);
  });
  EXPECT_TRUE(enabled_while_open);
  EXPECT_EQ(Clicks(button_), 1);
}

TEST_F(MessageBox, AnOwnedBoxDisablesItsOwnerOnly) {
  const Handle other = MakeWindow({500, 100, 200, 100});
  const Handle other_button = MakeControl(ControlKind::kButton, other, {10, 10, 60, 30});
  ShowAll(other, {other_button});
  bool other_enabled = false;
  Show(
      box::kOk, "OK",
      [&](const BoxSeen&) {
        other_enabled = platform_.IsEnabled(other);
        driver_.Click(button_);
        driver_.Click(other_button);
      },
      button_);  // any handle of the window stands for the window
  EXPECT_TRUE(other_enabled);
  EXPECT_EQ(Clicks(button_), 0);
  EXPECT_EQ(Clicks(other_button), 1);
  EXPECT_TRUE(platform_.IsEnabled(window_));
}

TEST_F(MessageBox, TheActiveWindowIsActiveAgainAfterTheBox) {
  platform_.Activate(window_);
  driver_.Settle();
  recorder_.notes.clear();
  Show(box::kTaskModal, "OK");
  driver_.Settle();
  ASSERT_FALSE(recorder_.About(window_).empty());
  EXPECT_EQ(recorder_.About(window_).back(), Note("activated", window_));
}

}  // namespace
}  // namespace conformance
