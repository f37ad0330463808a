// Geometry and colours between the platform's plain values and the toolkit's.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "platform/types.h"

namespace platform::qt {

inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline Rect FromQRect(const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; }
inline Size FromQSize(const QSize& s) { return Size{s.width(), s.height()}; }

// Colours are 0x00BBGGRR on our side.
inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }
inline Color FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

}  // namespace platform::qt
