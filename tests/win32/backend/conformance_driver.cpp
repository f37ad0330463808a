// The conformance suite's driver over the Win32 backend: input arrives as the window system
// delivers it (posted key and mouse messages, the clipboard, the input method's result, a
// message from another thread), and is dispatched as the run loop dispatches it before the call
// returns.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/native.h"
#include "platform/win32/win32_platform.h"
#include "tests/conformance/driver.h"
#include "tests/win32/support/text.h"
#include "tests/win32/support/user_input.h"

namespace conformance {
namespace {

using testing_support::win32::TextOf;
using testing_support::win32::Utf8;
using testing_support::win32::Wide;

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// What a message box of this thread shows, read off its controls.
struct OpenBox {
  BoxSeen seen;
  std::map<std::string, HWND> buttons;  // by name ("OK")
};

const std::map<int, std::string>& ButtonNames() {
  static const std::map<int, std::string> kNames = {
      {IDOK, "OK"},         {IDCANCEL, "Cancel"}, {IDABORT, "Abort"}, {IDRETRY, "Retry"},
      {IDIGNORE, "Ignore"}, {IDYES, "Yes"},       {IDNO, "No"},
  };
  return kNames;
}

HWND BoxOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        if (ClassOf(hwnd) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
        *reinterpret_cast<HWND*>(data) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

OpenBox Read(HWND box) {
  OpenBox open;
  open.seen.caption = Utf8(TextOf(box));
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::wstring kind = ClassOf(child);
    if (kind == L"Button") {
      const auto name = ButtonNames().find(GetDlgCtrlID(child));
      if (name == ButtonNames().end()) continue;
      open.seen.buttons.push_back(name->second);
      open.seen.captions.push_back(Utf8(TextOf(child)));
      open.buttons.emplace(name->second, child);
    } else if (kind == L"Static" && !TextOf(child).empty()) {
      open.seen.text = Utf8(TextOf(child));
    }
  }
  return open;
}

class Win32Driver : public Driver {
 public:
  platform::Platform& Backend() override {
    static const std::unique_ptr<platform::Platform> platform = [] {
      std::unique_ptr<platform::Platform> made = platform::win32::CreatePlatform();
      made->InitializeToolkit();
      return made;
    }();
    return *platform;
  }

  void Settle() override { platform::win32::DispatchWaiting(Backend()); }

  void Type(Handle, const std::string& utf8) override {
    testing_support::win32::Type(Backend(), Wide(utf8));
  }

  // The clipboard holds the text and the user presses Ctrl+V where the focus is.
  void Paste(Handle, const std::string& utf8) override {
    const std::wstring text = Wide(utf8);
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
      if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(data), text.c_str(), bytes);
        GlobalUnlock(data);
        if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
      }
      CloseClipboard();
    }
    testing_support::win32::Press(Backend(), testing_support::win32::ChordOf("Ctrl+V"));
  }

  // The input method's result as the window system hands it over; a window without an input
  // method context takes none.
  void Compose(Handle, const std::string& utf8) override {
    testing_support::win32::Compose(Backend(), Wide(utf8));
  }

  bool Drop(Handle, const std::string&) override { return false; }  // an EDIT takes no drops

  // Another program (or a screen reader through oleacc) sets the text with WM_SETTEXT from its
  // own thread; the box's thread handles it as it waits for messages.
  void SetFromOutside(Handle edit, const std::string& utf8) override {
    HWND hwnd = Native(edit);
    const std::wstring text = Wide(utf8);
    std::atomic<bool> done = false;
    std::thread other([&] {
      SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      done = true;
    });
    while (!done) {
      MSG msg;
      PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
      Sleep(1);
    }
    other.join();
    Settle();
  }

  void PressKey(Handle, const std::string& keys) override {
    testing_support::win32::Press(Backend(), testing_support::win32::ChordOf(keys));
  }

  void Click(Handle control) override { testing_support::win32::Click(Backend(), Native(control)); }

  void CloseBox(Handle window) override {
    testing_support::win32::CloseBox(Backend(), Native(window));
  }

  void Post(std::function<void()> action) override {
    PostMessageW(Mailbox(), kRun, 0, reinterpret_cast<LPARAM>(new Action(std::move(action))));
  }

  // A thread timer fires inside the box's modal loop: it finds the box, tells what it shows, and
  // presses the button.
  void OnNextBox(std::function<void(const BoxSeen&)> inside, const std::string& button) override {
    next_box_ = NextBox{std::move(inside), button};
    if (box_timer_ == 0) box_timer_ = SetTimer(nullptr, 0, 10, &Win32Driver::BoxTimer);
  }

  std::vector<Handle> Stacking(Handle parent) override {
    return platform::win32::FrameStacking(Backend(), parent);
  }

  // The backend's blocks come from the process heap (HeapAlloc), which counts nothing for tests.
  platform::Heap* BackendHeap() override { return nullptr; }

 private:
  using Action = std::function<void()>;
  static constexpr UINT kRun = WM_APP + 1;

  struct NextBox {
    std::function<void(const BoxSeen&)> inside;
    std::string button;
  };

  HWND Native(Handle handle) { return platform::win32::NativeWindow(Backend(), handle); }

  HWND Mailbox() {
    if (mailbox_ != nullptr) return mailbox_;
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
      if (message != kRun) return DefWindowProcW(hwnd, message, wparam, lparam);
      const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lparam));
      (*action)();
      return 0;
    };
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = L"ConformanceDriverMailbox";
    RegisterClassExW(&kind);
    mailbox_ = CreateWindowExW(0, kind.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               kind.hInstance, nullptr);
    return mailbox_;
  }

  static void CALLBACK BoxTimer(HWND, UINT, UINT_PTR, DWORD);

  HWND mailbox_ = nullptr;
  UINT_PTR box_timer_ = 0;
  std::optional<NextBox> next_box_;
};

Win32Driver& TheWin32Driver() {
  static Win32Driver driver;
  return driver;
}

void CALLBACK Win32Driver::BoxTimer(HWND, UINT, UINT_PTR, DWORD) {
  Win32Driver& driver = TheWin32Driver();
  HWND box = BoxOfThisThread();
  if (box == nullptr || !driver.next_box_) return;
  KillTimer(nullptr, driver.box_timer_);
  driver.box_timer_ = 0;
  NextBox next = std::move(*driver.next_box_);
  driver.next_box_.reset();
  const OpenBox open = Read(box);
  next.inside(open.seen);
  const auto button = open.buttons.find(next.button);
  if (button == open.buttons.end()) {
    ADD_FAILURE() << "the box has no button " << next.button;
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  SendMessageW(button->second, BM_CLICK, 0, 0);
}

}  // namespace

Driver& TheDriver() { return TheWin32Driver(); }

}  // namespace conformance
