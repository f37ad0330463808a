// Keys as WM_KEYDOWN/WM_KEYUP (WM_SYSKEYDOWN/WM_SYSKEYUP while Alt is held) with the lParam a
// keyboard gives, the mouse as button messages at a point, the input method through its own
// context, the close box as WM_SYSCOMMAND.
#include "tests/win32/program/user_input.h"

#include <gtest/gtest.h>
#include <imm.h>

#include <vector>

#include "platform/win32/native.h"

namespace testing_support::win32 {
namespace {

constexpr BYTE kDown = 0x80;  // the high bit of a key's state

// Sets the thread's state of one key (a modifier with its left-hand key), which GetKeyState
// answers from then on, as the window system sets it when it takes a key from the keyboard.
void SetKeyState(UINT key, bool down) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  auto set = [&](UINT which) {
    state[which] =
        down ? static_cast<BYTE>(state[which] | kDown) : static_cast<BYTE>(state[which] & ~kDown);
  };
  set(key);
  if (key == VK_SHIFT) set(VK_LSHIFT);
  if (key == VK_CONTROL) set(VK_LCONTROL);
  if (key == VK_MENU) set(VK_LMENU);
  SetKeyboardState(state);
}

bool Held(UINT key) { return GetKeyState(static_cast<int>(key)) < 0; }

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

// One key going down or up: its state first, then the message. While Alt is held (without
// Ctrl) a key is a system key with the context bit; releasing Alt after another key is a plain
// WM_KEYUP.
void Key(platform::Platform& platform, UINT key, bool down, bool extended) {
  SetKeyState(key, down);
  const bool alt = Held(VK_MENU) && !Held(VK_CONTROL);
  const UINT message = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  LPARAM lparam = 1 | static_cast<LPARAM>(scan & 0xFF) << 16;
  if (extended) lparam |= LPARAM{1} << 24;
  if (alt) lparam |= LPARAM{1} << 29;
  if (!down) lparam |= LPARAM{3} << 30;  // was down, goes up
  Deliver(platform, KeyTarget(), message, key, lparam);
}

// A Unicode unit as a key press and release: VK_PACKET with the unit in the high word of lParam,
// as Wine's SendInput delivers a KEYEVENTF_UNICODE unit, which TranslateMessage turns into the
// unit's WM_CHAR.
void Packet(platform::Platform& platform, wchar_t unit) {
  const LPARAM lparam = 1 | static_cast<LPARAM>(unit) << 16;
  Deliver(platform, KeyTarget(), WM_KEYDOWN, VK_PACKET, lparam);
  Deliver(platform, KeyTarget(), WM_KEYUP, VK_PACKET, lparam);
}

// The window that takes the mouse at a point of the screen, as the window system finds it.
HWND UnderThePoint(POINT point) {
  HWND hwnd = WindowFromPoint(point);
  if (hwnd != nullptr && GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) {
    ADD_FAILURE() << "another thread's window lies over the point clicked";
    return nullptr;
  }
  return hwnd;
}

LPARAM ClientPoint(HWND hwnd, POINT screen) {
  ScreenToClient(hwnd, &screen);
  return MAKELPARAM(screen.x, screen.y);
}

}  // namespace

void Press(platform::Platform& platform, const Chord& chord) {
  std::vector<UINT> modifiers;
  if (chord.shift) modifiers.push_back(VK_SHIFT);
  if (chord.ctrl) modifiers.push_back(VK_CONTROL);
  if (chord.alt) modifiers.push_back(VK_MENU);
  for (UINT modifier : modifiers) Key(platform, modifier, true, false);
  Key(platform, chord.key, true, chord.extended);
  Key(platform, chord.key, false, chord.extended);
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) Key(platform, *it, false, false);
}

void Type(platform::Platform& platform, std::wstring_view text) {
  for (wchar_t unit : text) {
    // The low byte is the key, the high byte the modifiers it needs (1: Shift).
    const SHORT layout = VkKeyScanW(unit);
    if (layout != -1 && (HIBYTE(layout) & ~1) == 0) {
      Press(platform, Chord{LOBYTE(layout), (HIBYTE(layout) & 1) != 0});
    } else {
      Packet(platform, unit);
    }
  }
}

void Compose(platform::Platform& platform, std::wstring_view text) {
  HWND target = GetFocus();
  HIMC context = target != nullptr ? ImmGetContext(target) : nullptr;
  if (context == nullptr) {
    ADD_FAILURE() << "no input method context at the focus";
    return;
  }
  const auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  const bool composed =
      ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.data()), bytes,
                               nullptr, 0) &&
      ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ImmReleaseContext(target, context);
  if (!composed) ADD_FAILURE() << "the input method took no composition";
  platform::win32::DispatchWaiting(platform);
}

void Click(platform::Platform& platform, HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  POINT point{client.right / 2, client.bottom / 2};
  ClientToScreen(control, &point);
  HWND target = UnderThePoint(point);
  const LPARAM at = target != nullptr ? ClientPoint(target, point) : 0;
  Deliver(platform, target, WM_MOUSEMOVE, 0, at);
  SetKeyState(VK_LBUTTON, true);
  Deliver(platform, target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SetKeyState(VK_LBUTTON, false);
  Deliver(platform, target, WM_LBUTTONUP, 0, at);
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
