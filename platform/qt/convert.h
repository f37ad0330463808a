// Geometry and colours between the platform's plain values and the toolkit's.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <Qt>

#include "platform/types.h"

namespace platform::qt {

// Translates rectangles, sizes, colours and alignments value by value, without scaling.
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
// Built from width() and height(), not right() and bottom(): for x 10 and width 20, QRect::right()
// is 29, not 30.
inline Rect FromQRect(const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; }
inline Size FromQSize(const QSize& s) { return Size{s.width(), s.height()}; }

// Colours are 0x00BBGGRR on our side.
inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }
// Alpha is dropped, so a translucent colour comes back opaque.
inline Color FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

inline Qt::Alignment ToQtAlignment(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::kLeft:
      return Qt::AlignLeft;
    case HorizontalAlignment::kCenter:
      return Qt::AlignHCenter;
    case HorizontalAlignment::kRight:
      return Qt::AlignRight;
  }
  // Reached only by a value that is none of the enumerators, which then counts as left.
  return Qt::AlignLeft;
}

inline Qt::Alignment ToQtAlignment(VerticalAlignment alignment) {
  switch (alignment) {
    case VerticalAlignment::kTop:
      return Qt::AlignTop;
    case VerticalAlignment::kCenter:
      return Qt::AlignVCenter;
    case VerticalAlignment::kBottom:
      return Qt::AlignBottom;
  }
  // As above, a value outside the enumerators counts as top.
  return Qt::AlignTop;
}

}  // namespace platform::qt
