// Processes, windows, input and the screen for the end-to-end tests.
#include "tests/win32/e2e/remote.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

namespace e2e {
namespace {

// Drives other processes through Win32 calls and reads back what they show. A program is started
// as a Process, its id leads WaitForWindow to a window handle, and that handle feeds the calls
// that read text, geometry and focus or aim input. Waits for a condition go through WaitUntil, a
// polling loop, while Send follows each batch of input with a short pause. The DPI functions are
// looked up in user32.dll at run time, so a system lacking one yields a null pointer, which
// callers test before the call.
template <typename Function>
Function User32Function(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// Before any test: per monitor, version 2 (DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2). Wine
// refuses (the process has its awareness already: it sees the screen's own pixels) and answers
// GetDpiForWindow for another process's window with 96; there the screen's DPI is the window's.
const bool kDpiAware = [] {
  const auto set = User32Function<BOOL(WINAPI*)(HANDLE)>("SetProcessDpiAwarenessContext");
  return set != nullptr && set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)));
}();

}  // namespace

// Asks the window for its DPI only if the process became per-monitor aware at start-up; otherwise
// the vertical DPI of the screen stands in, or 96 if that is not positive.
UINT DpiOf(HWND hwnd) {
  const auto dpi_for_window = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (kDpiAware && dpi_for_window != nullptr) return dpi_for_window(hwnd);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// Grows a client rectangle at the origin by the frame for the window's current styles, without a
// menu (the FALSE). The adjusted left and top usually turn negative, so the size is a difference:
// left -8 and right 408 give 416. Without the DPI-aware function the client size comes back
// unchanged.
SIZE OuterSizeAround(HWND hwnd, SIZE client, UINT dpi) {
  const auto adjust =
      User32Function<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  RECT outer{0, 0, client.cx, client.cy};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const auto extended = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  if (adjust != nullptr) adjust(&outer, style, FALSE, extended, dpi);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// Converts in two passes, the first only measuring. The explicit length keeps the terminator out
// of the count, and empty input returns early because the conversion call rejects a length of
// zero.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}

// "/tmp/a.exe" becomes "Z:\tmp\a.exe". A path not starting with a slash gets no drive, only its
// slashes turned.
std::wstring WindowsPath(const std::string& path) {
  std::wstring wide = Wide(path);
  if (!wide.empty() && wide[0] == L'/') wide = L"Z:" + wide;
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// once more after a sleep that crosses the deadline.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Process::Process(const std::string& program) {
  // The quotes keep a path with spaces as one program name. The string must be a mutable local,
  // since CreateProcessW may write into its command line.
  std::wstring command = L"\"" + WindowsPath(program) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info_))
    info_ = PROCESS_INFORMATION{};
}

// A program still running when the test lets go of it is terminated, then given up to five seconds
// to end before the handles are closed.
Process::~Process() {
  if (info_.hProcess == nullptr) return;
  if (Wait(std::chrono::milliseconds(0)) == STILL_ACTIVE) {
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

// With no process started, this returns STILL_ACTIVE at once.
DWORD Process::Wait(std::chrono::milliseconds timeout) {
  if (info_.hProcess == nullptr) return STILL_ACTIVE;
  WaitForSingleObject(info_.hProcess, static_cast<DWORD>(timeout.count()));
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

std::vector<HWND> WindowsOf(DWORD process, const std::wstring& window_class) {
  // Carries the arguments and the result through the callback's single LPARAM. Holding the class
  // name by reference works because EnumWindows returns only after its last callback.
  struct Search {
    DWORD process;
    const std::wstring& window_class;
    std::vector<HWND> found;
  } search{process, window_class, {}};
  EnumWindows(
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == s.process && IsWindowVisible(hwnd) && ClassOf(hwnd) == s.window_class)
          s.found.push_back(hwnd);
        // TRUE continues the enumeration, so every match is collected.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Returns the first match in enumeration order, or null once the timeout has passed.
HWND WaitForWindow(DWORD process, const std::wstring& window_class,
                   std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const std::vector<HWND> windows = WindowsOf(process, window_class);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      timeout);
  return found;
}

std::wstring ClassOf(HWND hwnd) {
  // Room for 63 characters and the terminator; a longer class name is cut.
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// Both messages carry a timeout, so a hung program cannot block the test. A window that does not
// answer the first gives "<no answer>", which differs from the empty string of a window without
// text.
std::wstring TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
    return L"<no answer>";
  // The extra unit holds the terminator that WM_GETTEXT writes. The reported length may exceed the
  // real one, so the string is cut afterwards to the count copied.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

// EnumChildWindows also descends into children of children, so the list holds all descendants.
std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

RECT PlaceOf(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  // The RECT is passed as two points, its top left and bottom right corners, hence the 2.
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT ClientOnScreen(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  MapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// GetFocus would answer only for the calling thread's own input queue, so the state of the
// window's thread is queried instead. Null means no focus there or a failed query.
HWND FocusOf(HWND hwnd) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info) ? info.hwndFocus
                                                                          : nullptr;
}

namespace {

// One SendInput call keeps the batch together, with no other input falling between its events.
void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

INPUT Key(WORD virtual_key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void TypeText(const std::wstring& text) {
  for (wchar_t unit : text) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the character travels in the scan code and wVk stays zero. A
    // character outside the basic plane goes as two units, each with its own press and release.
    down.ki.wScan = unit;
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    INPUT up = down;
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
    Send({down, up});
  }
}

void PressKey(WORD virtual_key, bool shift, bool ctrl, bool alt) {
  std::vector<INPUT> inputs;
  if (shift) inputs.push_back(Key(VK_SHIFT, false));
  if (ctrl) inputs.push_back(Key(VK_CONTROL, false));
  if (alt) inputs.push_back(Key(VK_MENU, false));
  inputs.push_back(Key(virtual_key, false));
  inputs.push_back(Key(virtual_key, true));
  // Modifiers are released in the reverse order of their pressing, so they enclose the key like
  // brackets.
  if (alt) inputs.push_back(Key(VK_MENU, true));
  if (ctrl) inputs.push_back(Key(VK_CONTROL, true));
  if (shift) inputs.push_back(Key(VK_SHIFT, true));
  Send(inputs);
}

void ClickAt(HWND hwnd, int x, int y) {
  POINT point{x, y};
  ClientToScreen(hwnd, &point);
  INPUT move{};
  move.type = INPUT_MOUSE;
  // Absolute positions span 0 to 65535 across the primary screen. The added 1 keeps the way back
  // to pixels from falling one short: at width 1920, x 100 gives 3413, which maps to 99.99, while
  // 3414 maps to 100.02.
  move.mi.dx = MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  move.mi.dy = MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  // The button goes down where the pointer is once it has got there, not where it was.
  Send({move});
  WaitUntil(
      [&] {
        POINT now{};
        GetCursorPos(&now);
        return now.x == point.x && now.y == point.y;
      },
      std::chrono::seconds(2));
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  Send({down, up});
}

bool SaveScreen(const RECT& rect, const std::wstring& file) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // rows from the bottom, as a BMP file has them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  const bool copied =
      BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY) != 0;
  // GDI may batch drawing, so the copy must be flushed before the bitmap's memory is read
  // directly.
  GdiFlush();
  // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16, width 4
  // takes exactly 12.
  const std::uint32_t row = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  const std::uint32_t image = row * static_cast<std::uint32_t>(height);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof header + sizeof info.bmiHeader;
  header.bfSize = header.bfOffBits + image;
  std::ofstream out(std::filesystem::path(file), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), image);
  // The bitmap must leave the memory DC before it can be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // A failed open or write leaves the stream in a failed state, so the one test here covers them
  // as well as the copy.
  return copied && static_cast<bool>(out);
}

}  // namespace e2e
