// The user's keyboard, mouse and input method, and the window manager's close box, as the window
// system hands them to the thread of the program's windows: messages to the window the input is
// for, with the key state that the program reads through GetKeyState set as a keyboard sets it.
// Each call dispatches what it posted, as the run loop dispatches it, before it returns.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/win32/windows_api.h"

#undef FindWindow  // the frame's own function of that name

namespace testing_support::win32 {

// A key with the modifiers held around it.
struct Chord {
  UINT key = 0;  // virtual key
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool extended = false;  // a key beside the main block (arrows, the keypad's Enter), bit 24
};

// The key of a name: "Tab", "Return", "Esc", "Space", "Backspace", "Delete" or "Del", "Insert"
// or "Ins", "Home", "End", "Left", "Right", "Up", "Down", "A" to "Z", "0" to "9", "-", ".", "/",
// "F1" to "F12", the keypad's "Num+0" to "Num+9", "Num+-", "Num+.", "Num+/", "Num+*", "Num++"
// and "Enter"; after any of "Shift+", "Ctrl+", "Alt+"; "Backtab" is Shift+Tab. Throws
// std::invalid_argument for a name it does not know.
Chord ChordOf(const std::string& keys);

// The key down and up, with the modifiers held in the key state meanwhile (as GetKeyState reads
// them while the user holds them) and released afterwards; each message to the window that has
// the focus at that moment (the active window when none has it), so that a disabled window's
// keys go where the keyboard is. With Alt (and without Ctrl) a key is a system key.
void Press(platform::Platform& platform, const Chord& chord);

// A key press per UTF-16 unit, which the run loop's TranslateMessage turns into that unit's
// WM_CHAR: the keyboard layout's printable key (with Shift where the layout needs it) for a unit
// the layout has, else the VK_PACKET press that SendInput gives for a Unicode unit (a control
// character too, which no key of its own types into a box).
void Type(platform::Platform& platform, std::wstring_view text);

// `text` committed as the result of a composition of the input method of the window with the
// focus, which hands the result to the window in WM_IME_COMPOSITION. False when the focus has no
// input method context (a window that takes no input method's text).
bool Compose(platform::Platform& platform, std::wstring_view text);

// The left button pressed and released at the centre of `control`, over whichever window takes
// the mouse there: a disabled control leaves the click to the window beneath it, and a disabled
// top-level window hears only that it was clicked on (WM_SETCURSOR with HTERROR). Nothing
// happens when the window of `control` is not on screen.
void Click(platform::Platform& platform, HWND control);

// The close box of a top-level window: the system command that the window manager sends.
void CloseBox(platform::Platform& platform, HWND window);

}  // namespace testing_support::win32
