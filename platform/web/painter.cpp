/*
 * Sends the frame's drawing to the page as one picture: construction opens it, Clip, Fill and
 * DrawText add to it in call order, and destruction closes it. Text and fonts cross as UTF-16.
 */
#include "platform/web/painter.h"

#include "platform/common/gbk.h"
#include "platform/web/css.h"
#include "platform/web/page.h"

namespace platform::web {

PagePainter::PagePainter(Handle handle) { bmi_paint_begin(handle); }

PagePainter::~PagePainter() { bmi_paint_end(); }

void PagePainter::Clip(const Rect& rect) {
  // The first rectangle is taken as it is; a later one is cut to the clip before it, so clips can
  // narrow but not widen.
  clip_ = clipped_ ? Intersect(clip_, rect) : rect;
  clipped_ = true;
  bmi_paint_clip(clip_.left, clip_.top, clip_.width, clip_.height);
}

void PagePainter::Fill(const Rect& rect, Color color) {
  bmi_paint_fill(rect.left, rect.top, rect.width, rect.height, color);
}

void PagePainter::DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                           const TextFormat& format) {
  const std::u16string shown = GbkToUtf16(text);
  const std::u16string css = CssFont(font);
  const int flags =
      (format.word_wrap ? 1 : 0) | (font.underline ? 16 : 0) | (font.strike_out ? 32 : 0);
  bmi_paint_text(rect.left, rect.top, rect.width, rect.height, shown.data(),
                 static_cast<int>(shown.size()), color, css.data(), static_cast<int>(css.size()),
                 static_cast<int>(format.horizontal), static_cast<int>(format.vertical), flags);
}

}  // namespace platform::web
