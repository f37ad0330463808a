// The conformance suite's driver over the Win32 backend: input arrives as the window system
// delivers it (posted key and mouse messages, the clipboard, the input method's result, a
// message from another thread), and is dispatched as the run loop dispatches it before the call
// returns.
#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"
// The input method's calls need the Windows types first.
#include <imm.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/native.h"
#include "platform/win32/win32_platform.h"
#include "tests/conformance/driver.h"

namespace conformance {
namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int units =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  return utf8;
}

std::wstring TextOf(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// A key of the driver's names with the modifiers held while it is pressed.
struct Chord {
  UINT key = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool extended = false;  // the keys beside the main block (arrows), bit 24 of lParam
};

Chord ChordOf(const std::string& keys) {
  Chord chord;
  std::string rest = keys;
  for (;;) {
    if (rest.rfind("Shift+", 0) == 0) {
      chord.shift = true;
      rest.erase(0, 6);
    } else if (rest.rfind("Ctrl+", 0) == 0) {
      chord.ctrl = true;
      rest.erase(0, 5);
    } else if (rest.rfind("Alt+", 0) == 0) {
      chord.alt = true;
      rest.erase(0, 4);
    } else {
      break;
    }
  }
  if (rest == "Backtab") {  // Shift+Tab, as some toolkits name it
    chord.shift = true;
    rest = "Tab";
  }
  static const std::map<std::string, UINT> kNamed = {
      {"Tab", VK_TAB},        {"Return", VK_RETURN},
      {"Esc", VK_ESCAPE},     {"Space", VK_SPACE},
      {"Backspace", VK_BACK}, {"Left", VK_LEFT},
      {"Right", VK_RIGHT},    {"Up", VK_UP},
      {"Down", VK_DOWN},      {"Delete", VK_DELETE},
      {"Del", VK_DELETE},     {"Insert", VK_INSERT},
      {"Ins", VK_INSERT},     {"Home", VK_HOME},
      {"End", VK_END},        {"-", VK_OEM_MINUS},
      {".", VK_OEM_PERIOD},   {"/", VK_OEM_2},
      {"Num+-", VK_SUBTRACT}, {"Num+.", VK_DECIMAL},
      {"Num+/", VK_DIVIDE},   {"Num+*", VK_MULTIPLY},
      {"Num++", VK_ADD},      {"Enter", VK_RETURN},  // the keypad's, an extended key
  };
  if (const auto found = kNamed.find(rest); found != kNamed.end()) {
    chord.key = found->second;
  } else if (rest.size() == 1 &&
             ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
    chord.key = static_cast<UINT>(rest[0]);
  } else if (rest.size() == 5 && rest.rfind("Num+", 0) == 0 && rest[4] >= '0' && rest[4] <= '9') {
    chord.key = static_cast<UINT>(VK_NUMPAD0 + (rest[4] - '0'));
  } else if (rest.size() >= 2 && rest[0] == 'F' && std::stoi(rest.substr(1)) >= 1 &&
             std::stoi(rest.substr(1)) <= 12) {
    chord.key = static_cast<UINT>(VK_F1 + std::stoi(rest.substr(1)) - 1);
  } else {
    throw std::invalid_argument("no such key on the Win32 driver: " + keys);
  }
  chord.extended = chord.key == VK_LEFT || chord.key == VK_RIGHT || chord.key == VK_UP ||
                   chord.key == VK_DOWN || chord.key == VK_DELETE || chord.key == VK_INSERT ||
                   chord.key == VK_HOME || chord.key == VK_END || chord.key == VK_DIVIDE ||
                   rest == "Enter";
  return chord;
}

// The modifiers as GetKeyState reports them while a key is pressed, and back afterwards.
class HeldModifiers {
 public:
  HeldModifiers(bool shift, bool ctrl, bool alt) {
    GetKeyboardState(before_);
    BYTE state[256];
    GetKeyboardState(state);
    auto hold = [&](int key, int left, bool down) {
      const BYTE bit = down ? 0x80 : 0x00;
      state[key] = static_cast<BYTE>((state[key] & 0x01) | bit);
      state[left] = static_cast<BYTE>((state[left] & 0x01) | bit);
    };
    hold(VK_SHIFT, VK_LSHIFT, shift);
    hold(VK_CONTROL, VK_LCONTROL, ctrl);
    hold(VK_MENU, VK_LMENU, alt);
    state[VK_NUMLOCK] |= 0x01;  // the keypad's digits are digits
    SetKeyboardState(state);
  }
  ~HeldModifiers() { SetKeyboardState(before_); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  BYTE before_[256] = {};
};

// lParam of a key message: one press, the key's scan code, and the flags.
LPARAM KeyParameter(UINT key, bool extended, bool alt, bool release) {
  LPARAM lparam = 1 | (static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC) & 0xFF) << 16);
  if (extended) lparam |= LPARAM{1} << 24;
  if (alt) lparam |= LPARAM{1} << 29;
  if (release) lparam |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
  return lparam;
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

  // Each character as the keyboard brings it: its key where the keyboard has one (the listener
  // hears the key, TranslateMessage gives the character), else a VK_PACKET press with its
  // characters, one WM_CHAR per UTF-16 unit, as the window system gives what it types for an
  // input method or a tool that sends characters.
  void Type(Handle edit, const std::string& utf8) override {
    HWND target = FocusIn(edit);
    if (target == nullptr) return;
    const std::wstring units = Wide(utf8);
    for (std::size_t i = 0; i < units.size(); ++i) {
      const wchar_t unit = units[i];
      const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size();
      const SHORT keyed = pair ? SHORT{-1} : VkKeyScanW(unit);
      const UINT key = LOBYTE(keyed);
      const bool on_keyboard = keyed != -1 && key != 0xFF && (HIBYTE(keyed) & ~1) == 0 &&
                               (key == VK_SPACE || (key >= '0' && key <= 'Z') || key >= VK_OEM_1);
      if (on_keyboard) {
        HeldModifiers held((HIBYTE(keyed) & 1) != 0, false, false);
        PostMessageW(target, WM_KEYDOWN, key, KeyParameter(key, false, false, false));
        Settle();
        PostMessageW(target, WM_KEYUP, key, KeyParameter(key, false, false, true));
        Settle();
        continue;
      }
      PostMessageW(target, WM_KEYDOWN, VK_PACKET, 1);
      PostMessageW(target, WM_CHAR, unit, 1);
      if (pair) PostMessageW(target, WM_CHAR, units[++i], 1);
      PostMessageW(target, WM_KEYUP, VK_PACKET, 1 | (LPARAM{3} << 30));
      Settle();
    }
    Settle();
  }

  void Paste(Handle edit, const std::string& utf8) override {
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
    Press(FocusIn(edit), ChordOf("Ctrl+V"));
  }

  // The input method's result as the window system hands it over: the result string set in the
  // input context of the focus and the composition completed, so that the box hears
  // WM_IME_COMPOSITION with GCS_RESULTSTR and reads the string with ImmGetCompositionStringW.
  void Compose(Handle edit, const std::string& utf8) override {
    HWND hwnd = FocusIn(edit);
    const std::wstring text = Wide(utf8);
    HIMC context = hwnd != nullptr ? ImmGetContext(hwnd) : nullptr;
    if (context == nullptr) return;  // nothing here takes the input method's text
    ImmSetOpenStatus(context, TRUE);
    ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.c_str()),
                             static_cast<DWORD>(text.size() * sizeof(wchar_t)), nullptr, 0);
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(hwnd, context);
    Settle();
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

  void PressKey(Handle target, const std::string& keys) override {
    Press(Native(target), ChordOf(keys));
  }

  // The button down and up at the control's centre, where the window system would send them:
  // to the control, or to what lies under it where it is hidden or disabled (its parent); a
  // disabled window hears only that it was clicked on, through its cursor.
  void Click(Handle control) override {
    HWND hwnd = Native(control);
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (hwnd == nullptr || !IsWindowVisible(root)) return;
    if (!IsWindowEnabled(root)) {
      SendMessageW(root, WM_SETCURSOR, reinterpret_cast<WPARAM>(root),
                   MAKELPARAM(HTERROR, WM_LBUTTONDOWN));
      Settle();
      return;
    }
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    const POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    HWND parent = GetAncestor(hwnd, GA_PARENT);
    POINT in_parent = at;
    ScreenToClient(parent, &in_parent);
    HWND receiver = ChildWindowFromPointEx(parent, in_parent, CWP_SKIPDISABLED | CWP_SKIPINVISIBLE);
    if (receiver == nullptr) receiver = parent;
    POINT client = at;
    ScreenToClient(receiver, &client);
    const LPARAM point = MAKELPARAM(client.x, client.y);
    SendMessageW(receiver, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    PostMessageW(receiver, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(receiver, WM_LBUTTONUP, 0, point);
    Settle();
  }

  void CloseBox(Handle window) override {
    PostMessageW(Native(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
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

  // Where the keyboard's characters for `control` go: the focus, when it is in the window of
  // `control`, else that window itself, as far as the keyboard reaches it.
  HWND FocusIn(Handle control) {
    HWND root = GetAncestor(Native(control), GA_ROOT);
    HWND focus = GetFocus();
    if (focus != nullptr && root != nullptr && GetAncestor(focus, GA_ROOT) == root) return focus;
    return Reachable(root);
  }

  // A disabled window, or one in a disabled window, never has the keyboard: its presses go to the
  // focus wherever it is (an open message box), or to the active window.
  static HWND Reachable(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    if (IsWindowEnabled(hwnd) && IsWindowEnabled(GetAncestor(hwnd, GA_ROOT))) return hwnd;
    if (HWND focus = GetFocus()) return focus;
    return GetActiveWindow();
  }

  void Press(HWND to, const Chord& chord) {
    HWND target = Reachable(to);
    if (target == nullptr) return;
    HeldModifiers held(chord.shift, chord.ctrl, chord.alt);
    // With Alt (and without Ctrl) a key is a system key, for the window's menu and Alt+F4.
    const bool system = chord.alt && !chord.ctrl;
    PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, chord.key,
                 KeyParameter(chord.key, chord.extended, chord.alt, false));
    Settle();
    if (IsWindow(target)) {
      PostMessageW(target, system ? WM_SYSKEYUP : WM_KEYUP, chord.key,
                   KeyParameter(chord.key, chord.extended, chord.alt, true));
    }
    Settle();
  }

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
