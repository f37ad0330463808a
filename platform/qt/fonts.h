// The default GUI font and the logical fonts of the frame, as toolkit fonts.
#pragma once

#include <QFont>

#include "platform/types.h"

namespace platform::qt {

// A full-width character of the default font is this many pixels high and wide.
inline constexpr int kDefaultPixelSize = 12;

// The family the configuration prefers for Chinese sans-serif text, 12 pixels high.
QFont DefaultGuiFont();

// A negative height -h asks for characters h pixels high; a positive one for a cell (ascent plus
// descent) that high; 0 for the default size. The face is drawn in the family fontconfig chooses
// for it, and Chinese it lacks in the family the configuration prefers for Chinese sans-serif
// text (an empty face: that family alone).
QFont ToQFont(const Font& font);

// The pixel height of one full-width character in `font`.
int CharacterHeightOf(const Font& font);

}  // namespace platform::qt
