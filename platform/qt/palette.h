// The colours the window system leaves to the desktop come from a palette in which every text is
// readable: at least 4.5:1 against what is behind it. The window description draws its labels
// in black on the system's button face and its boxes white, so a desktop palette with dark
// backgrounds (a dark theme) gives way to the classic light one.
#pragma once

#include <QColor>
#include <QPalette>

namespace platform::qt {

inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// `text` moved toward black or white as far as it takes to be readable on `background`.
QColor ReadableOn(const QColor& text, const QColor& background);

// The palette for our windows and boxes, from the desktop's.
QPalette ReadablePalette(const QPalette& desktop);
// The same from the application's palette now.
QPalette ReadablePalette();

}  // namespace platform::qt
