// The default GUI font and the logical fonts of the frame, as toolkit fonts.
#pragma once

#include <QFont>

#include "platform/types.h"

namespace platform::qt {

// Asked for by family, so that Chinese shows in every control; the toolkit falls back to its own
// default when the family is not installed.
inline constexpr char kDefaultFamily[] = "WenQuanYi Micro Hei";
// A full-width character of the default font is this many pixels high and wide.
inline constexpr int kDefaultPixelSize = 12;

QFont DefaultGuiFont();

// A negative height -h asks for characters h pixels high; a positive one for a cell (ascent plus
// descent) that high; 0 for the default size. An empty face means the default family.
QFont ToQFont(const Font& font);

// The pixel height of one full-width character in `font`.
int CharacterHeightOf(const Font& font);

}  // namespace platform::qt
