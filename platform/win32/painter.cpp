// Fills and text with a transparent background, aligned, single-line or word-wrapped, and not
// clipped to the text rectangle (only to the painter's clip). COLORREF is 0x00BBGGRR, as Color.
#include "platform/win32/painter.h"

#include "platform/win32/context.h"
#include "platform/win32/gbk_wide.h"

namespace platform::win32 {
namespace {

RECT ToRect(const Rect& r) { return RECT{r.left, r.top, r.right(), r.bottom()}; }

// DT_NOPREFIX draws an ampersand as it stands instead of underlining the character after it.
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
  // DT_VCENTER and DT_BOTTOM work only together with DT_SINGLELINE, so wrapped text starts at the
  // top whatever format.vertical says.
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

// The state is saved before the background mode changes, so the destructor takes back that change
// together with every later clip, colour and font.
GdiPainter::GdiPainter(HDC dc, Fonts& fonts) : dc_(dc), fonts_(fonts), saved_(SaveDC(dc)) {
  SetBkMode(dc_, TRANSPARENT);
}

// Also puts the earlier font back into the device context, so none from fonts_ stays selected once
// the painter is gone.
GdiPainter::~GdiPainter() { RestoreDC(dc_, saved_); }

// Clips only narrow: a second call leaves the overlap of both rectangles, and nothing widens it
// again before the destructor.
void GdiPainter::Clip(const Rect& rect) {
  IntersectClipRect(dc_, rect.left, rect.top, rect.right(), rect.bottom());
}

void GdiPainter::Fill(const Rect& rect, Color color) {
  const RECT r = ToRect(rect);
  // The stock DC_BRUSH takes its colour from the device context, so no brush has to be created or
  // deleted for each fill.
  SetDCBrushColor(dc_, color);
  FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiPainter::DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                          const TextFormat& format) {
  drawn_ = std::string(text);
  const std::wstring shown = GbkToWide(text);
  RECT r = ToRect(rect);
  SelectObject(dc_, fonts_.Get(font));
  SetTextColor(dc_, color);
  DrawTextW(dc_, shown.c_str(), static_cast<int>(shown.size()), &r, FormatFlags(format));
}

void PaintWindow(HWND hwnd) {
  Context& context = TheContext();
  PAINTSTRUCT paint;
  // BeginPaint also validates the update region, so it runs with or without a listener; otherwise
  // WM_PAINT would keep coming.
  HDC dc = BeginPaint(hwnd, &paint);
  const Handle handle = context.HandleOf(hwnd);
  const Rect dirty{paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
                   paint.rcPaint.bottom - paint.rcPaint.top};
  if (Listener* listener = context.To(handle)) {
    // The painter lives in this block so that its destructor restores the device context before
    // EndPaint releases it.
    GdiPainter painter(dc, context.fonts);
    listener->Paint(handle, painter, dirty);
    Entry* label = context.Find(handle, Kind::kLabel);
    if (label != nullptr && label->label_text != painter.drawn()) {
      // Stored before SetWindowTextW, so a paint set off by that call finds both texts equal and
      // doesn't set the text again.
      label->label_text = painter.drawn();
      SetWindowTextW(hwnd, GbkToWide(label->label_text).c_str());
    }
  } else {
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
  }
  EndPaint(hwnd, &paint);
}

}  // namespace platform::win32
