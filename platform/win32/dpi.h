// The window system's pixels against the program's: the frame and the window description speak
// in pixels of a 96-DPI screen, the backend places and paints in the window's own DPI.
#pragma once

#include "platform/types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

inline constexpr UINT kBaseDpi = 96;

// A length in the program's pixels on a screen of `dpi`, rounded to the nearest (halves away
// from zero); and back. For DPIs of 96 and above, Unscale(Scale(v)) is v.
inline int Scale(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), kBaseDpi); }
inline int Unscale(int value, UINT dpi) { return MulDiv(value, kBaseDpi, static_cast<int>(dpi)); }
RECT ScaleRect(const Rect& rect, UINT dpi);
Rect UnscaleRect(const RECT& rect, UINT dpi);
// The smallest rectangle in the program's pixels that covers `rect`.
Rect CoveringRect(const RECT& rect, UINT dpi);

// The DPI of the screen (the system's), and of a window; 96 where the system knows none.
UINT SystemDpi();
UINT WindowDpi(HWND hwnd);

// The outer rectangle of a window of this style and DPI around a client area.
RECT OuterAround(const RECT& client, DWORD style, DWORD extended_style, UINT dpi);

// A top-level window's outer rectangle, as the program gives it (in pixels of a 96-DPI screen),
// on a screen of `dpi`: the client area in proportion, and the frame the window system draws
// around it at that DPI. Its place on the screen is in proportion too. And back.
RECT DeviceOuter(const Rect& outer, DWORD style, DWORD extended_style, UINT dpi);
Rect ProgramOuter(const RECT& outer, DWORD style, DWORD extended_style, UINT dpi);

}  // namespace platform::win32
