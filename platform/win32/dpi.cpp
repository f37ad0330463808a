// GetDpiForWindow, GetDpiForSystem and AdjustWindowRectExForDpi came with Windows 10 (1607): they
// are looked up at run time, so that bmi.exe still starts, at 96 DPI, where they are missing. The
// device context's LOGPIXELSY is the DPI of older systems.
#include "platform/win32/dpi.h"

#include <algorithm>

namespace platform::win32 {
namespace {

// Looks an export of user32.dll up by name and gives null when the module or the name is not
// there. Nothing checks `Function` against the real signature, so the two must agree, WINAPI
// included.
template <typename Function>
Function User32Function(const char* name) {
  // GetModuleHandleW takes no reference on the module, so there is none to give back.
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

using DpiForWindow = UINT(WINAPI*)(HWND);
using DpiForSystem = UINT(WINAPI*)();
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Each pointer is looked up on its own and may be null by itself; test the one to be called.
struct Functions {
  DpiForWindow dpi_for_window = User32Function<DpiForWindow>("GetDpiForWindow");
  DpiForSystem dpi_for_system = User32Function<DpiForSystem>("GetDpiForSystem");
  AdjustForDpi adjust_for_dpi = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
};

// The lookups run once, on the first call, and the result is shared from then on.
const Functions& Found() {
  static const Functions functions;
  return functions;
}

// Never 0: without a screen context or a usable value it gives kBaseDpi, so callers can divide by
// the result.
UINT ScreenLogPixels() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

// Rounds towards minus infinity, where plain division would round towards zero: -5 by 3 gives -((5
// + 2) / 3) = -2. `by` must be positive.
int FloorDiv(long long value, long long by) {
  return static_cast<int>(value >= 0 ? value / by : -((-value + by - 1) / by));
}

}  // namespace

// The size is scaled apart from the position, so equal widths stay equal wherever they stand. At
// 120 DPI, left 1 and width 1 give 1 to 2; scaling the right edge itself (2 to 2.5, rounded to 3)
// would make it 2 wide.
RECT ScaleRect(const Rect& rect, UINT dpi) {
  const int left = Scale(rect.left, dpi);
  const int top = Scale(rect.top, dpi);
  return RECT{left, top, left + Scale(rect.width, dpi), top + Scale(rect.height, dpi)};
}

Rect UnscaleRect(const RECT& rect, UINT dpi) {
  return Rect{Unscale(rect.left, dpi), Unscale(rect.top, dpi), Unscale(rect.right - rect.left, dpi),
              Unscale(rect.bottom - rect.top, dpi)};
}

// Left and top round down, right and bottom round up through the double negation. At 144 DPI, 10
// to 20 becomes 6 (from 6.67) to 14 (from 13.33), a width of 8.
Rect CoveringRect(const RECT& rect, UINT dpi) {
  const long long d = dpi;
  const int left = FloorDiv(static_cast<long long>(rect.left) * kBaseDpi, d);
  const int top = FloorDiv(static_cast<long long>(rect.top) * kBaseDpi, d);
  const int right = -FloorDiv(-static_cast<long long>(rect.right) * kBaseDpi, d);
  const int bottom = -FloorDiv(-static_cast<long long>(rect.bottom) * kBaseDpi, d);
  return Rect{left, top, right - left, bottom - top};
}

UINT SystemDpi() {
  if (Found().dpi_for_system != nullptr) {
    if (const UINT dpi = Found().dpi_for_system(); dpi != 0) return dpi;
  }
  return ScreenLogPixels();
}

// A null window, or one for which the system answers 0, gets the system's DPI.
UINT WindowDpi(HWND hwnd) {
  if (Found().dpi_for_window != nullptr && hwnd != nullptr) {
    if (const UINT dpi = Found().dpi_for_window(hwnd); dpi != 0) return dpi;
  }
  return SystemDpi();
}

RECT OuterAround(const RECT& client, DWORD style, DWORD extended_style, UINT dpi) {
  RECT outer = client;
  if (Found().adjust_for_dpi != nullptr &&
      Found().adjust_for_dpi(&outer, style, FALSE, extended_style, dpi))
    return outer;
  // The frame at the system's DPI, in proportion.
  RECT frame{0, 0, 0, 0};
  // Around an empty rectangle the result is the frame alone: left and top come out negative or
  // zero, so adding them below moves those edges outwards.
  AdjustWindowRectEx(&frame, style, FALSE, extended_style);
  const UINT system = SystemDpi();
  return RECT{
      client.left + MulDiv(frame.left, static_cast<int>(dpi), static_cast<int>(system)),
      client.top + MulDiv(frame.top, static_cast<int>(dpi), static_cast<int>(system)),
      client.right + MulDiv(frame.right, static_cast<int>(dpi), static_cast<int>(system)),
      client.bottom + MulDiv(frame.bottom, static_cast<int>(dpi), static_cast<int>(system))};
}

RECT DeviceOuter(const Rect& outer, DWORD style, DWORD extended_style, UINT dpi) {
  if (dpi == kBaseDpi) return RECT{outer.left, outer.top, outer.right(), outer.bottom()};
  const RECT base = OuterAround(RECT{0, 0, 0, 0}, style, extended_style, kBaseDpi);
  // An outer size smaller than the frame counts as an empty client area, not a negative one.
  const int width = std::max<int>(0, outer.width - (base.right - base.left));
  const int height = std::max<int>(0, outer.height - (base.bottom - base.top));
  // Only the client size is scaled; the frame is measured anew. With a frame 16 wide at 96 DPI and
  // 22 at 144, an outer width of 316 gives 300, then 450, then 472.
  const RECT frame =
      OuterAround(RECT{0, 0, Scale(width, dpi), Scale(height, dpi)}, style, extended_style, dpi);
  const int left = Scale(outer.left, dpi);
  const int top = Scale(outer.top, dpi);
  return RECT{left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
}

Rect ProgramOuter(const RECT& outer, DWORD style, DWORD extended_style, UINT dpi) {
  if (dpi == kBaseDpi)
    return Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
  // The way back swaps the frames: 472 less 22 is 450, unscaled 300, plus 16 is 316 again.
  const RECT frame = OuterAround(RECT{0, 0, 0, 0}, style, extended_style, dpi);
  const RECT base = OuterAround(RECT{0, 0, 0, 0}, style, extended_style, kBaseDpi);
  const int width = std::max<int>(0, outer.right - outer.left - (frame.right - frame.left));
  const int height = std::max<int>(0, outer.bottom - outer.top - (frame.bottom - frame.top));
  return Rect{Unscale(outer.left, dpi), Unscale(outer.top, dpi),
              Unscale(width, dpi) + base.right - base.left,
              Unscale(height, dpi) + base.bottom - base.top};
}

}  // namespace platform::win32
