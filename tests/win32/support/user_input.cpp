// Keys as WM_KEYDOWN/WM_KEYUP (WM_SYSKEYDOWN/WM_SYSKEYUP for a system key) with the lParam a
// keyboard gives, the mouse as button messages at a point, the input method through its own
// context, the close box as WM_SYSCOMMAND.
#include "tests/win32/support/user_input.h"

#include <gtest/gtest.h>
#include <imm.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/win32/native.h"

namespace testing_support::win32 {
namespace {

constexpr BYTE kDown = 0x80;     // the high bit of a key's state
constexpr BYTE kToggled = 0x01;  // the low bit: Num Lock on

// The thread's state of the modifiers (each with its left-hand key), which GetKeyState answers
// from then on, as the window system sets it when it takes the modifiers from the keyboard; the
// keyboard's Num Lock is on, so that the keypad's keys are digits.
void HoldModifiers(bool shift, bool ctrl, bool alt) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  auto hold = [&](UINT key, UINT left, bool down) {
    for (UINT which : {key, left})
      state[which] = static_cast<BYTE>((state[which] & kToggled) | (down ? kDown : 0));
  };
  hold(VK_SHIFT, VK_LSHIFT, shift);
  hold(VK_CONTROL, VK_LCONTROL, ctrl);
  hold(VK_MENU, VK_LMENU, alt);
  state[VK_NUMLOCK] |= kToggled;
  SetKeyboardState(state);
}

void SetButton(UINT button, bool down) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[button] =
      down ? static_cast<BYTE>(state[button] | kDown) : static_cast<BYTE>(state[button] & ~kDown);
  SetKeyboardState(state);
}

// Keys go to the window with the focus, or to the active window when no window has it.
HWND KeyTarget() {
  HWND focus = GetFocus();
  return focus != nullptr ? focus : GetActiveWindow();
}

void Deliver(platform::Platform& platform, HWND target, UINT message, WPARAM wparam,
             LPARAM lparam) {
  if (target != nullptr) PostMessageW(target, message, wparam, lparam);
  platform::win32::DispatchWaiting(platform);
}

// lParam of a key message: one press, the key's scan code, and the flags.
LPARAM KeyParameter(UINT key, bool extended, bool alt, bool release) {
  LPARAM lparam = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC) & 0xFF) << 16;
  if (extended) lparam |= LPARAM{1} << 24;
  if (alt) lparam |= LPARAM{1} << 29;
  if (release) lparam |= LPARAM{3} << 30;  // was down, goes up
  return lparam;
}

// A Unicode unit as a key press and release: VK_PACKET with the unit in the high word of lParam,
// as SendInput delivers a KEYEVENTF_UNICODE unit, which TranslateMessage turns into the unit's
// WM_CHAR.
void Packet(platform::Platform& platform, wchar_t unit) {
  const LPARAM lparam = 1 | static_cast<LPARAM>(unit) << 16;
  Deliver(platform, KeyTarget(), WM_KEYDOWN, VK_PACKET, lparam);
  Deliver(platform, KeyTarget(), WM_KEYUP, VK_PACKET, lparam | LPARAM{3} << 30);
}

// The keyboard layout's printable key for a unit, with Shift where the layout needs it; false
// for a unit that no such key types (a control character, one beyond the layout).
bool KeyFor(wchar_t unit, Chord& chord) {
  if (unit >= 0xD800 && unit <= 0xDFFF) return false;
  // The low byte is the key, the high byte the modifiers it needs (1: Shift).
  const SHORT layout = VkKeyScanW(unit);
  if (layout == -1 || (HIBYTE(layout) & ~1) != 0) return false;
  const UINT key = LOBYTE(layout);
  if (key != VK_SPACE && (key < '0' || key > 'Z') && (key < VK_OEM_1 || key == 0xFF)) return false;
  chord = Chord{key, (HIBYTE(layout) & 1) != 0};
  return true;
}

// The topmost top-level window on screen at a point of the screen, disabled or not: the window
// system finds the window under the mouse before it looks whether the window takes it.
HWND TopLevelAt(POINT point) {
  for (HWND hwnd = GetTopWindow(nullptr); hwnd != nullptr; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
    RECT outer{};
    if (IsWindowVisible(hwnd) && GetWindowRect(hwnd, &outer) && PtInRect(&outer, point))
      return hwnd;
  }
  return nullptr;
}

// Inside an enabled top-level window, the innermost child at the point that is visible and
// enabled: a disabled or hidden control leaves the mouse to the window beneath it.
HWND ReceiverIn(HWND top, POINT screen) {
  HWND receiver = top;
  for (;;) {
    POINT inside = screen;
    ScreenToClient(receiver, &inside);
    HWND child = ChildWindowFromPointEx(receiver, inside, CWP_SKIPDISABLED | CWP_SKIPINVISIBLE);
    if (child == nullptr || child == receiver) return receiver;
    receiver = child;
  }
}

LPARAM ClientPoint(HWND hwnd, POINT screen) {
  ScreenToClient(hwnd, &screen);
  return MAKELPARAM(screen.x, screen.y);
}

}  // namespace

Chord ChordOf(const std::string& keys) {
  Chord chord;
  std::string rest = keys;
  const std::pair<const char*, bool*> modifiers[] = {
      {"Shift+", &chord.shift}, {"Ctrl+", &chord.ctrl}, {"Alt+", &chord.alt}};
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, held] : modifiers) {
      const std::string name = prefix;
      if (rest.size() > name.size() && rest.compare(0, name.size(), name) == 0) {
        *held = true;
        rest.erase(0, name.size());
        found = true;
      }
    }
  }
  if (rest == "Backtab") {  // Shift+Tab, as some toolkits name it
    chord.shift = true;
    rest = "Tab";
  }
  static const std::map<std::string, UINT> kNamed = {
      {"Tab", VK_TAB},        {"Return", VK_RETURN},  {"Esc", VK_ESCAPE},
      {"Space", VK_SPACE},    {"Backspace", VK_BACK}, {"Left", VK_LEFT},
      {"Right", VK_RIGHT},    {"Up", VK_UP},          {"Down", VK_DOWN},
      {"Delete", VK_DELETE},  {"Del", VK_DELETE},     {"Insert", VK_INSERT},
      {"Ins", VK_INSERT},     {"Home", VK_HOME},      {"End", VK_END},
      {"-", VK_OEM_MINUS},    {".", VK_OEM_PERIOD},   {"/", VK_OEM_2},
      {"Num+-", VK_SUBTRACT}, {"Num+.", VK_DECIMAL},  {"Num+/", VK_DIVIDE},
      {"Num+*", VK_MULTIPLY}, {"Num++", VK_ADD},      {"Enter", VK_RETURN},  // the keypad's
  };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (const auto found = kNamed.find(rest); found != kNamed.end()) {
    chord.key = found->second;
  } else if (rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || digit(rest[0]))) {
    chord.key = static_cast<UINT>(rest[0]);
  } else if (rest.size() == 5 && rest.compare(0, 4, "Num+") == 0 && digit(rest[4])) {
    chord.key = static_cast<UINT>(VK_NUMPAD0 + (rest[4] - '0'));
  } else if ((rest.size() == 2 || rest.size() == 3) && rest[0] == 'F' && digit(rest[1]) &&
             (rest.size() == 2 || digit(rest[2])) && std::stoi(rest.substr(1)) >= 1 &&
             std::stoi(rest.substr(1)) <= 12) {
    chord.key = static_cast<UINT>(VK_F1 + std::stoi(rest.substr(1)) - 1);
  } else {
    throw std::invalid_argument("no such key on Win32: " + keys);
  }
  switch (chord.key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE:
    case VK_INSERT:
    case VK_HOME:
    case VK_END:
    case VK_DIVIDE:
      chord.extended = true;
      break;
    default:
      chord.extended = rest == "Enter";
  }
  return chord;
}

void Press(platform::Platform& platform, const Chord& chord) {
  HoldModifiers(chord.shift, chord.ctrl, chord.alt);
  const bool system = chord.alt && !chord.ctrl;
  Deliver(platform, KeyTarget(), system ? WM_SYSKEYDOWN : WM_KEYDOWN, chord.key,
          KeyParameter(chord.key, chord.extended, chord.alt, false));
  Deliver(platform, KeyTarget(), system ? WM_SYSKEYUP : WM_KEYUP, chord.key,
          KeyParameter(chord.key, chord.extended, chord.alt, true));
  HoldModifiers(false, false, false);
}

void Type(platform::Platform& platform, std::wstring_view text) {
  for (wchar_t unit : text) {
    Chord chord;
    if (KeyFor(unit, chord)) {
      Press(platform, chord);
    } else {
      Packet(platform, unit);
    }
  }
}

bool Compose(platform::Platform& platform, std::wstring_view text) {
  HWND target = GetFocus();
  HIMC context = target != nullptr ? ImmGetContext(target) : nullptr;
  if (context == nullptr) return false;
  ImmSetOpenStatus(context, TRUE);
  const auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  const bool composed =
      ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.data()), bytes,
                               nullptr, 0) &&
      ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ImmReleaseContext(target, context);
  platform::win32::DispatchWaiting(platform);
  return composed;
}

void Click(platform::Platform& platform, HWND control) {
  if (control == nullptr || !IsWindowVisible(GetAncestor(control, GA_ROOT))) return;
  RECT client{};
  GetClientRect(control, &client);
  POINT point{client.right / 2, client.bottom / 2};
  ClientToScreen(control, &point);
  HWND top = TopLevelAt(point);
  if (top != nullptr && GetWindowThreadProcessId(top, nullptr) != GetCurrentThreadId()) {
    ADD_FAILURE() << "another thread's window lies over the point clicked";
    return;
  }
  if (top == nullptr) return;
  if (!IsWindowEnabled(top)) {
    SendMessageW(top, WM_SETCURSOR, reinterpret_cast<WPARAM>(top),
                 MAKELPARAM(HTERROR, WM_LBUTTONDOWN));
    platform::win32::DispatchWaiting(platform);
    return;
  }
  HWND receiver = ReceiverIn(top, point);
  const LPARAM at = ClientPoint(receiver, point);
  Deliver(platform, receiver, WM_MOUSEMOVE, 0, at);
  // A click on a window that is not active asks it first whether it takes the activation.
  if (GetActiveWindow() != top) {
    SendMessageW(receiver, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  }
  SetButton(VK_LBUTTON, true);
  Deliver(platform, receiver, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SetButton(VK_LBUTTON, false);
  Deliver(platform, receiver, WM_LBUTTONUP, 0, at);
}

void CloseBox(platform::Platform& platform, HWND window) {
  // Chosen with the mouse, the command carries the point on the screen: the close box is the
  // rightmost of the title bar, inside the frame.
  RECT outer{};
  POINT client{0, 0};
  GetWindowRect(window, &outer);
  ClientToScreen(window, &client);
  const int frame = client.x - outer.left;
  const LPARAM at = MAKELPARAM(outer.right - frame - GetSystemMetrics(SM_CXSIZE) / 2,
                               outer.top + frame + GetSystemMetrics(SM_CYCAPTION) / 2);
  Deliver(platform, window, WM_SYSCOMMAND, SC_CLOSE, at);
}

}  // namespace testing_support::win32
