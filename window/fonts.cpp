// Stored fonts to platform fonts.
#include "window/fonts.h"

#include "window/logical_font.h"

namespace window {

// Converts stored font bytes field by field; bytes that do not decode return the untouched default
// font, and is_default is cleared only after decoding has succeeded.
platform::Font FontOf(std::string_view stored) {
  platform::Font font;
  std::optional<LogicalFont> logical = DecodeFont(stored);
  if (!logical) return font;
  font.is_default = false;
  font.height = logical->height;
  font.weight = logical->weight;
  font.italic = logical->italic != 0;
  font.underline = logical->underline != 0;
  font.strike_out = logical->strike_out != 0;
  font.face = logical->FaceName();
  return font;
}

}  // namespace window
