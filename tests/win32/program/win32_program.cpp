// The Win32 backend under the frame, the in-process run, and its watch: a thread timer, which the
// run loop, the message box's own loop and DispatchWaiting all dispatch.
#include "tests/win32/program/win32_program.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/process/start.h"
#include "frame/windows/window_table.h"
#include "platform/win32/native.h"
#include "platform/win32/win32_platform.h"
#include "program/identifiers.h"
#include "tests/win32/support/text.h"
#include "window/control.h"

namespace testing_support::win32 {
namespace {

constexpr UINT kTickMilliseconds = 5;
constexpr int kBoxTextId = 0xFFFF;  // the static control of a message box that holds its text

Win32Program* watched = nullptr;  // the program whose run the timer watches
bool installed = false;

platform::Platform& Backend() {
  if (!installed) {
    platform::Install(platform::win32::CreatePlatform());
    platform::Current().InitializeToolkit();
    installed = true;
  }
  return platform::Current();
}

// The toolkit (OLE) goes before the process ends, while all of it is still there.
class ToolkitEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    if (installed) platform::Current().ShutdownToolkit();
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

// The message boxes of this thread on screen, the topmost first.
std::vector<HWND> OpenBoxes() {
  std::vector<HWND> boxes;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        wchar_t kind[16] = {};
        GetClassNameW(hwnd, kind, 16);
        if (IsWindowVisible(hwnd) && lstrcmpW(kind, L"#32770") == 0)
          reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

// The handle of a unit of the main window while it is on screen, else 0.
platform::Handle HandleOf(std::uint32_t unit_id) {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  frame::UnitEntry* unit = window != nullptr ? frame::FindUnit(*window, unit_id) : nullptr;
  return unit != nullptr && unit->control ? unit->control->handle() : 0;
}

}  // namespace

Win32Program::Win32Program() : platform_(Backend()) {
  Log().clear();
  TestHooks() = {};
}

Win32Program::~Win32Program() { TestHooks() = {}; }

int Win32Program::Run(std::function<void()> on_screen, const frame::ProgramHeader& header,
                      frame::ProgramEntry entry) {
  boxes_.clear();
  answered_.clear();
  given_up_ = false;
  on_screen_ = std::move(on_screen);
  deadline_ = std::chrono::steady_clock::now() + patience;
  watched = this;
  const UINT_PTR timer = SetTimer(nullptr, 0, kTickMilliseconds, &Tick);
  const int result = frame::RunProgram(header, entry);
  KillTimer(nullptr, timer);
  watched = nullptr;
  on_screen_ = nullptr;
  // A second quit of the ended loop ends no later run, and what the run left waiting (a key's
  // release for a window that has gone) goes with it.
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  platform::win32::DispatchWaiting(platform_);
  return result;
}

HWND Win32Program::Control(std::uint32_t unit) {
  return platform::win32::NativeWindow(platform_, HandleOf(unit));
}

HWND Win32Program::MainWindow() { return Control(program::kMainWindowUnit); }

void CALLBACK Win32Program::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (watched != nullptr) watched->Watch();
}

void Win32Program::Watch() {
  AnswerBoxes();
  if (on_screen_ && OnScreen()) {
    // Taken first: the script dispatches messages, and the timer with them.
    std::function<void()> script = std::move(on_screen_);
    on_screen_ = nullptr;
    script();
  }
  if (!given_up_ && std::chrono::steady_clock::now() > deadline_) GiveUp();
}

bool Win32Program::OnScreen() {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  if (window == nullptr || !window->loaded || !platform_.IsVisible(window->handle())) return false;
  const frame::UnitRef focus = frame::FindByHandle(platform_.GetFocus());
  return focus.unit != nullptr && focus.window == window;
}

void Win32Program::AnswerBoxes() {
  for (HWND box : OpenBoxes()) {
    if (std::find(answered_.begin(), answered_.end(), box) != answered_.end()) continue;
    answered_.push_back(box);
    boxes_.push_back({Utf8(TextOf(box)), Utf8(TextOf(GetDlgItem(box, kBoxTextId)))});
    if (HWND ok = GetDlgItem(box, IDOK)) SendMessageW(ok, BM_CLICK, 0, 0);
  }
}

void Win32Program::GiveUp() {
  given_up_ = true;
  ADD_FAILURE() << "the program did not end within " << patience.count() << " ms"
                << (on_screen_ ? "; its main window never was on screen with the focus" : "");
  on_screen_ = nullptr;
  for (HWND box : OpenBoxes()) EndDialog(box, IDCANCEL);
  if (const platform::Handle window = HandleOf(program::kMainWindowUnit); window != 0) {
    platform_.Destroy(window);  // the frame ends the loop with its last window
  } else {
    PostQuitMessage(-1);
  }
}

}  // namespace testing_support::win32
