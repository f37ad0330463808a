// The programs under test, seen from outside as a user and the desktop see them: processes
// started and waited for, their windows found and read with the window system's own messages,
// input through SendInput, and the screen.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// UTF-8 <-> UTF-16, for the table and the messages of the tests.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// A Windows path for a path the test was given, which may be a Unix one (Wine's Z: drive).
std::wstring WindowsPath(const std::string& path);

// The first true result of `condition`, polled until `timeout` has passed.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

class Process {
 public:
  explicit Process(const std::string& program);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return info_.hProcess != nullptr; }
  DWORD id() const { return info_.dwProcessId; }
  // The exit code, or STILL_ACTIVE when the process has not ended within `timeout`.
  DWORD Wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));

 private:
  PROCESS_INFORMATION info_{};
};

// Visible top-level windows of a process, of a class ("#32770" for a message box).
std::vector<HWND> WindowsOf(DWORD process, const std::wstring& window_class);
HWND WaitForWindow(DWORD process, const std::wstring& window_class,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));

std::wstring ClassOf(HWND hwnd);
// WM_GETTEXT, which the window system carries across processes.
std::wstring TextOf(HWND hwnd);
std::vector<HWND> ChildrenOf(HWND parent);
// A child's rectangle in its parent's client coordinates.
RECT PlaceOf(HWND child);
// A window's client area in screen coordinates.
RECT ClientOnScreen(HWND hwnd);
// The DPI a window is drawn at (the driver itself is aware of each screen's DPI, so it sees every
// window in the screen's own pixels), and a length of a 96-DPI screen at that DPI, rounded as
// bmi.exe rounds (MulDiv: to the nearest, halves away from zero).
UINT DpiOf(HWND hwnd);
inline int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }
// The outer size of a window of `hwnd`'s style around a client area, at a DPI.
SIZE OuterSizeAround(HWND hwnd, SIZE client, UINT dpi);

// The window with the keyboard focus in the thread of `hwnd`.
HWND FocusOf(HWND hwnd);

// Keyboard and mouse, as the user's hands would give them.
void TypeText(const std::wstring& text);
void PressKey(WORD virtual_key, bool shift = false, bool ctrl = false, bool alt = false);
void ClickAt(HWND hwnd, int x, int y);  // client coordinates of `hwnd`

// The screen's pixels under `rect` as a 24-bit BMP file.
bool SaveScreen(const RECT& rect, const std::wstring& file);

}  // namespace e2e
