// A window like the calculator's on the Qt backend, for looking at by hand under a real X server:
// qt_window_check [seconds]. Tab and Shift+Tab move the focus, Esc or the close box end it, and
// so does the given number of seconds (through an exit request from another thread).
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

namespace {

using namespace platform;

// The caption is split into three literals because B is a hexadecimal digit: written in one piece,
// the escape before BMI would take it in as part of its own number.
constexpr char kCaption[] =
    "\xBC\xF2\xB5\xA5\xB5\xC4"
    "BMI"
    "\xBC\xC6\xCB\xE3\xB9\xA4\xBE\xDF";                                 // 简单的BMI计算工具
constexpr char kHeight[] = "\xCE\xD2\xB5\xC4\xC9\xED\xB8\xDF\xA3\xBA";  // 我的身高：
// The line breaks inside the text make the two rows of the table, which is why it is drawn with
// word wrap on.
constexpr char kTable[] =
    "\xC6\xAB\xCA\xDD  <18.4            \xB9\xFD\xD6\xD8  24.0~27.9\r\n"  // 偏瘦 ... 过重 ...
    "\xD5\xFD\xB3\xA3  18.5~23.9        \xB7\xCA\xC5\xD6  >=28.0\r\n";    // 正常 ... 肥胖 ...

// Serves as both the listener for window events and the client of the run loop. It keeps the
// handles that Build creates, and its handlers compare against them to tell the controls apart.
class Check : public Listener, public LoopClient {
 public:
  explicit Check(Platform& platform) : platform_(platform) {}

  void Build() {
    window_ = platform_.CreateTopLevel(TopLevelStyle{}, {0, 0, 338, 237});
    const Size screen = platform_.ScreenSize();
    // Centres the window: on a screen of 1920 by 1080 it goes to (791, 421), the halves being
    // rounded down.
    platform_.SetGeometry(window_, {(screen.width - 338) / 2, (screen.height - 237) / 2, 338, 237});
    ControlStyle button;
    button.kind = ControlKind::kButton;
    button_ = platform_.CreateControl(button, window_, 100, {248, 16, 64, 32});
    platform_.SetText(button_, "\xBC\xC6\xCB\xE3");  // 计算
    ControlStyle edit;
    edit.kind = ControlKind::kEditBox;
    // The limit counts bytes, not characters: "1.75" fills the box, and so do two double-byte
    // characters.
    edit.edit.max_bytes = 4;
    edits_.push_back(platform_.CreateControl(edit, window_, 110, {88, 56, 72, 25}));
    edits_.push_back(platform_.CreateControl(edit, window_, 120, {88, 96, 72, 25}));
    // The same style object is reused, so this must come after the two input boxes are made. Only
    // the result box is created disabled.
    edit.disabled = true;
    result_ = platform_.CreateControl(edit, window_, 130, {88, 136, 72, 25});
    platform_.SetText(result_, "22.8571");
    ControlStyle label;
    caption_ = platform_.CreateControl(label, window_, 140, {8, 16, 224, 24});
    height_ = platform_.CreateControl(label, window_, 150, {16, 56, 60, 32});
    table_ = platform_.CreateControl(label, window_, 160, {0, 168, 344, 56});
    // The controls are shown before their window, so it appears complete, and without activation,
    // so none of them takes the focus. The first input box gets it explicitly at the end.
    for (Handle control : {button_, edits_[0], edits_[1], result_, caption_, height_, table_})
      platform_.Show(control, ShowCommand::kShowNoActivate);
    platform_.Show(window_, ShowCommand::kShow);
    platform_.SetFocus(edits_[0]);
  }

  // Set by main before Build. The timer thread addresses its exit request to this window.
  Handle owner = 0;

  // --- Listener ---
  bool KeyPressed(const KeyPress& key) override {
    if (key.key == key::kTab) {
      std::vector<Handle> order = {edits_[0], edits_[1], button_};
      std::size_t at = 0;
      while (at < order.size() && order[at] != platform_.GetFocus()) ++at;
      // Adding the size before subtracting keeps the unsigned index from wrapping below zero:
      // Shift+Tab on index 0 gives (0 + 3 - 1) % 3 = 2, the button. Tab on the button gives (2 +
      // 1) % 3 = 0.
      at = key.shift ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
      platform_.SetFocus(order[at]);
      return true;
    }
    if (key.key == key::kEscape) {
      // Esc takes the same path as the close box, so both destroy the window and end the loop with
      // code 0.
      CloseRequested(window_);
      return true;
    }
    return key.key == key::kReturn;
  }
  void CloseRequested(Handle) override {
    // A close request leaves the window standing, so the listener has to destroy it and then post
    // the quit that ends RunLoop.
    platform_.Destroy(window_);
    platform_.PostQuit(0);
  }
  void Destroying(Handle) override {}
  void Destroyed(Handle) override {}
  void Activated(Handle window, bool active) override {
    // The focus is set only when nothing holds it, so coming back to the window does not move it
    // away from the control in use.
    if (active && window == window_ && platform_.GetFocus() == 0) platform_.SetFocus(edits_[0]);
  }
  void FocusChanged(Handle, bool) override {}
  void Moved(Handle) override {}
  void Resized(Handle) override {}
  void Clicked(Handle) override {
    // The box has no owner. The task-modal flag is what keeps the window from taking input while
    // it is open.
    platform_.ShowMessageBox(0, "\xD5\xFD\xB3\xA3\xCC\xE5\xD6\xD8",
                             "\xD0\xC5\xCF\xA2\xA3\xBA",  // 正常体重 信息：
                             box::kTaskModal);
  }
  void TextEdited(Handle) override {}
  void Paint(Handle handle, Painter& painter, const Rect& dirty) override {
    const Color face = platform_.SystemColor(SystemColorIndex::kButtonFace);
    const Rect rect = platform_.GetGeometry(handle);
    // GetGeometry places a control within its parent, but painting uses the control's own
    // coordinates, so only the size is taken over.
    const Rect client{0, 0, rect.width, rect.height};
    painter.Clip(dirty);
    TextFormat format;
    format.vertical = VerticalAlignment::kCenter;
    if (handle == table_) {
      Font font;
      font.is_default = false;
      font.height = -16;
      format.word_wrap = true;
      painter.Fill(client, Rgb(0, 255, 0));
      painter.DrawText(client, kTable, font, Rgb(255, 255, 255), format);
      // The black copy lies one pixel right and down of the white one and must come second, so
      // that the white shows only as a light edge.
      painter.DrawText({1, 1, client.width, client.height}, kTable, font, 0, format);
    } else if (handle == caption_ || handle == height_) {
      painter.Fill(client, face);
      painter.DrawText(client, handle == caption_ ? kCaption : kHeight, Font{}, 0, format);
    } else {
      painter.Fill(dirty, face);
    }
  }
  void ExitRequested(int exit_code) override { platform_.PostQuit(exit_code); }
  bool SessionEnding() override { return true; }

  // --- LoopClient ---
  bool IdleArmed() override { return false; }
  void RunIdle() override {}
  void Dispatched(EventKind) override {}

 private:
  // Held by reference, so the platform must outlive this object. In main it is declared first and
  // therefore destroyed last.
  Platform& platform_;
  Handle window_ = 0, button_ = 0, result_ = 0, caption_ = 0, height_ = 0, table_ = 0;
  std::vector<Handle> edits_;
};

}  // namespace

int main(int argc, char** argv) {
  // Text that is no number reads as 0, which starts no timer and leaves the window open until it
  // is closed by hand.
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  std::unique_ptr<Platform> platform = qt::CreatePlatform(argc, argv);
  platform->InitializeToolkit();
  Check check(*platform);
  // The listener is in place before any window exists, and it is taken away again after the loop,
  // before the toolkit shuts down.
  platform->SetListener(&check);
  check.owner = platform->CreateOwnerWindow();
  check.Build();
  std::thread timer;
  if (seconds > 0) {
    timer = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::seconds(seconds));
      // This is the thread's only call into the platform. The request is heard on the loop's
      // thread, where ExitRequested posts the quit.
      platform->SendExitRequest(check.owner, 0);
    });
  }
  const int code = platform->RunLoop(check);
  if (timer.joinable()) timer.detach();  // it may still sleep; its request would go nowhere
  platform->SetListener(nullptr);
  platform->ShutdownToolkit();
  return code;
}
