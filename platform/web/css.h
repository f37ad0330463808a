// Fonts and colours as the page's style sheets write them.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::web {

// The height in CSS pixels of one full-width character in the font (the default GUI font's 12).
int CssPixels(const Font& font);
// The CSS font shorthand: style, weight, size and a family list that starts with the stored face
// and goes on to CJK fonts the usual systems have, so that no font is downloaded.
std::u16string CssFont(const Font& font);

}  // namespace platform::web
