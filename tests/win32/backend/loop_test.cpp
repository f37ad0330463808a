// The run loop (key presses to the listener first, idle work, the quit code) and message boxes
// (the flags as given, Chinese button captions, task-modal, the answer).
#include <thread>

#include "platform/win32/edit_box.h"  // WindowText
#include "platform/win32/native.h"
#include "tests/conformance/fixture.h"

namespace platform::win32 {
namespace {

using conformance::Gbk;

// Steps played by the loop's idle work, one per pass; the last one ends the loop with 7.
class Script : public LoopClient {
 public:
  Script(Platform& platform, std::vector<std::function<void()>> steps)
      : platform_(platform), steps_(std::move(steps)) {}
  bool IdleArmed() override { return next_ <= steps_.size(); }
  void RunIdle() override {
    if (next_ < steps_.size()) steps_[next_]();
    if (++next_ > steps_.size()) platform_.PostQuit(7);
  }
  void Dispatched(EventKind) override {}

 private:
  Platform& platform_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

class Loop : public conformance::Fixture {
 protected:
  HWND Native(Handle handle) { return NativeWindow(platform_, handle); }
};

TEST_F(Loop, KeyPressesGoToTheListenerFirst) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {88, 56, 72, 25});
  ShowAll(window, {edit});
  platform_.SetFocus(edit);
  auto press = [&](WPARAM key) { PostMessageW(Native(edit), WM_KEYDOWN, key, 1); };
  Script script(platform_, {
                               [&] {
                                 recorder_.consume_keys = true;
                                 press('A');  // taken: the box sees nothing of it
                                 press(VK_NUMPAD5);
                                 press(VK_DECIMAL);
                                 press(VK_TAB);
                               },
                               [&] {
                                 recorder_.consume_keys = false;
                                 press('A');  // left: typed into the box
                               },
                           });
  EXPECT_EQ(platform_.RunLoop(script), 7);
  ASSERT_EQ(recorder_.keys.size(), 5u);
  EXPECT_EQ(recorder_.keys[0].key, 'A');
  EXPECT_EQ(recorder_.keys[0].target, edit);
  EXPECT_EQ(recorder_.keys[1].key, '5');  // the keypad's keys are the main keyboard's
  EXPECT_EQ(recorder_.keys[2].key, key::kPeriod);
  EXPECT_EQ(recorder_.keys[3].key, key::kTab);
  EXPECT_FALSE(recorder_.keys[3].shift);
  EXPECT_EQ(platform_.GetText(edit), "a");
}

// From another thread, as a user would: what the box shows, then a click on one of its buttons.
struct BoxSeen {
  std::wstring title, text;
  std::vector<std::wstring> buttons;
  bool window_enabled = true;
};

BoxSeen AnswerBox(HWND main_window, int button) {
  BoxSeen seen;
  HWND box = nullptr;
  for (int i = 0; i < 500 && box == nullptr; ++i) {
    box = FindWindowW(L"#32770", nullptr);
    if (box == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (box == nullptr) return seen;
  seen.title = WindowText(box);
  seen.window_enabled = IsWindowEnabled(main_window) != 0;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t kind[32] = {};
    GetClassNameW(child, kind, 32);
    if (std::wstring(kind) == L"Button") seen.buttons.push_back(WindowText(child));
    if (std::wstring(kind) == L"Static" && !WindowText(child).empty())
      seen.text = WindowText(child);
  }
  SendMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
  return seen;
}

TEST_F(Loop, AMessageBoxHasChineseButtonsKeepsTheWindowsFromInputAndAnswers) {
  const Handle window = MakeWindow();
  ShowAll(window);
  BoxSeen seen;
  std::thread user([&] { seen = AnswerBox(Native(window), IDNO); });
  const int answer = platform_.ShowMessageBox(0, Gbk("正常体重").c_str(), Gbk("信息：").c_str(),
                                              box::kYesNo | box::kIconQuestion | box::kTaskModal);
  user.join();
  EXPECT_EQ(answer, box::kAnswerNo);
  EXPECT_EQ(seen.title, L"\x4FE1\x606F\xFF1A");
  EXPECT_EQ(seen.text, L"\x6B63\x5E38\x4F53\x91CD");
  EXPECT_EQ(seen.buttons, (std::vector<std::wstring>{L"\x662F", L"\x5426"}));  // 是 否
  EXPECT_FALSE(seen.window_enabled);                                           // task-modal
  EXPECT_TRUE(platform_.IsEnabled(window));

  std::thread next([&] { seen = AnswerBox(Native(window), IDOK); });
  EXPECT_EQ(platform_.ShowMessageBox(0, "", nullptr, box::kOk | box::kIconError), box::kAnswerOk);
  next.join();
  EXPECT_EQ(seen.title, L"\x9519\x8BEF");                               // 错误: no caption given
  EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"\x786E\x5B9A"});  // 确定
  EXPECT_TRUE(seen.window_enabled);  // neither task-modal nor owned
}

}  // namespace
}  // namespace platform::win32
