// The run loop's own GetMessageW loop offers key presses to the listener first. The loop's idle
// work, quit codes and events, and the message boxes, are the suite's.
#include "platform/win32/native.h"
#include "tests/conformance/fixture.h"

namespace platform::win32 {
namespace {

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

// Inside RunLoop (GetMessageW), as inside the driver's dispatch: a press the listener takes never
// reaches the box, one it leaves is typed.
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
                               },
                               [&] {
                                 recorder_.consume_keys = false;
                                 press('A');  // left: typed into the box
                               },
                           });
  EXPECT_EQ(platform_.RunLoop(script), 7);
  ASSERT_EQ(recorder_.keys.size(), 2u);
  EXPECT_EQ(recorder_.keys[0].key, 'A');
  EXPECT_EQ(recorder_.keys[0].target, edit);
  EXPECT_EQ(platform_.GetText(edit), "a");
}

}  // namespace
}  // namespace platform::win32
