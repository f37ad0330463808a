// Fills and text with a transparent background, aligned, single-line or word-wrapped, and not
// clipped to the text rectangle (only to the painter's clip).
#include "platform/qt/painter.h"

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text.h"

namespace platform::qt {

QtPainter::QtPainter(QPainter& painter, const QRegion& allowed) : painter_(painter) {
  painter_.setClipRegion(allowed);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

void QtPainter::Clip(const Rect& rect) { painter_.setClipRect(ToQRect(rect), Qt::IntersectClip); }

void QtPainter::Fill(const Rect& rect, Color color) {
  painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void QtPainter::DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                         const TextFormat& format) {
  QString shown = FromGbk(text);
  drawn_ = shown;
  drawn_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  drawn_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  int flags = Qt::TextDontClip | static_cast<int>(ToQtAlignment(format.horizontal));
  if (format.word_wrap) {
    // CR LF (or a lone CR or LF) starts a new line; lines start at the top.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    flags |= Qt::TextWordWrap | Qt::AlignTop;
  } else {
    flags |= Qt::TextSingleLine | static_cast<int>(ToQtAlignment(format.vertical));
  }
  painter_.setFont(ToQFont(font));
  painter_.setPen(ToQColor(color));
  painter_.drawText(ToQRect(rect), flags, shown);
}

}  // namespace platform::qt
