// The label painter over a GDI device context (the one BeginPaint gives).
#pragma once

#include "platform/types.h"
#include "platform/win32/fonts.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class GdiPainter : public Painter {
 public:
  GdiPainter(HDC dc, Fonts& fonts);
  ~GdiPainter() override;
  GdiPainter(const GdiPainter&) = delete;
  GdiPainter& operator=(const GdiPainter&) = delete;

  void Clip(const Rect& rect) override;
  void Fill(const Rect& rect, Color color) override;
  void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                const TextFormat& format) override;

 private:
  HDC dc_;
  Fonts& fonts_;
  int saved_;
};

// Paints `hwnd` through the listener, or in the button-face colour when none is there.
void PaintWindow(HWND hwnd);

}  // namespace platform::win32
