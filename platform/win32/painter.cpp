// Fills and text with a transparent background, aligned, single-line or word-wrapped, and not
// clipped to the text rectangle (only to the painter's clip). COLORREF is 0x00BBGGRR, as Color.
#include "platform/win32/painter.h"

#include "platform/win32/context.h"
#include "platform/win32/dpi.h"
#include "platform/win32/gbk_wide.h"

namespace platform::win32 {
namespace {

// PaintWindow brackets one paint with BeginPaint and EndPaint and lends the listener a GdiPainter
// over that device context. The painter takes rectangles in 96-DPI pixels, scales them through
// Device, and draws text with fonts from the shared cache at the same DPI. It remembers the last
// text drawn, which PaintWindow then copies to a label's window text.
UINT FormatFlags(const TextFormat& format) {
  UINT flags = DT_NOCLIP | DT_NOPREFIX;
  switch (format.horizontal) {
    case HorizontalAlignment::kLeft:
      flags |= DT_LEFT;
      break;
    case HorizontalAlignment::kCenter:
      flags |= DT_CENTER;
      break;
    case HorizontalAlignment::kRight:
      flags |= DT_RIGHT;
      break;
  }
  // GDI honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE, so wrapped text starts
  // at the top whatever format.vertical says.
  if (format.word_wrap) return flags | DT_WORDBREAK | DT_TOP;  // CR LF starts a new line
  flags |= DT_SINGLELINE;
  switch (format.vertical) {
    case VerticalAlignment::kTop:
      flags |= DT_TOP;
      break;
    case VerticalAlignment::kCenter:
      flags |= DT_VCENTER;
      break;
    case VerticalAlignment::kBottom:
      flags |= DT_BOTTOM;
      break;
  }
  return flags;
}

}  // namespace

GdiPainter::GdiPainter(HDC dc, Fonts& fonts, UINT dpi)
    : dc_(dc), fonts_(fonts), dpi_(dpi), saved_(SaveDC(dc)) {
  SetBkMode(dc_, TRANSPARENT);
}

// Undoes the clip, colours and background mode, and deselects the font, which the cache still
// owns.
GdiPainter::~GdiPainter() { RestoreDC(dc_, saved_); }

// Each edge on its own, so that areas that meet at 96 DPI meet at every DPI.
RECT GdiPainter::Device(const Rect& rect) const {
  return RECT{Scale(rect.left, dpi_), Scale(rect.top, dpi_), Scale(rect.right(), dpi_),
              Scale(rect.bottom(), dpi_)};
}

void GdiPainter::Clip(const Rect& rect) {
  const RECT r = Device(rect);
  // Intersects with the clip already set: a second call can only narrow the area, until the
  // destructor restores it.
  IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom);
}

void GdiPainter::Fill(const Rect& rect, Color color) {
  const RECT r = Device(rect);
  SetDCBrushColor(dc_, color);
  FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiPainter::DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                          const TextFormat& format) {
  drawn_ = std::string(text);
  const std::wstring shown = GbkToWide(text);
  RECT r = Device(rect);
  SelectObject(dc_, fonts_.Get(font, dpi_));
  SetTextColor(dc_, color);
  DrawTextW(dc_, shown.c_str(), static_cast<int>(shown.size()), &r, FormatFlags(format));
}

void PaintWindow(HWND hwnd) {
  Context& context = TheContext();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  const Handle handle = context.HandleOf(hwnd);
  const UINT dpi = context.DpiOf(hwnd);
  const Rect dirty = CoveringRect(paint.rcPaint, dpi);
  if (Listener* listener = context.To(handle)) {
    // Scoped to this branch so that the device context is restored before EndPaint releases it.
    GdiPainter painter(dc, context.fonts, dpi);
    listener->Paint(handle, painter, dirty);
    Entry* label = context.Find(handle, Kind::kLabel);
    // Compared first, so a repaint with unchanged text sets no window text. A listener that drew
    // no text leaves the label's empty.
    if (label != nullptr && label->label_text != painter.drawn()) {
      label->label_text = painter.drawn();
      SetWindowTextW(hwnd, GbkToWide(label->label_text).c_str());
    }
  } else {
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
  }
  EndPaint(hwnd, &paint);
}

}  // namespace platform::win32
