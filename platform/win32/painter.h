// The label painter over a GDI device context (the one BeginPaint gives).
#pragma once

#include <string>

#include "platform/types.h"
#include "platform/win32/fonts.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class GdiPainter : public Painter {
 public:
  // The listener paints in pixels of a 96-DPI screen; the painter draws them at `dpi`.
  GdiPainter(HDC dc, Fonts& fonts, UINT dpi = 96);
  ~GdiPainter() override;
  GdiPainter(const GdiPainter&) = delete;
  GdiPainter& operator=(const GdiPainter&) = delete;

  void Clip(const Rect& rect) override;
  void Fill(const Rect& rect, Color color) override;
  void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                const TextFormat& format) override;

  // The text drawn last, GBK.
  const std::string& drawn() const { return drawn_; }

 private:
  RECT Device(const Rect& rect) const;

  HDC dc_;
  Fonts& fonts_;
  UINT dpi_;
  int saved_;
  std::string drawn_;
};

// Paints `hwnd` through the listener, or in the button-face colour when none is there. A label
// also takes the text it painted as its window text, which screen readers and WM_GETTEXT read.
void PaintWindow(HWND hwnd);

}  // namespace platform::win32
