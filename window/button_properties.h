// The `Button` type's own properties (numbers 8 to 13): the record struct the live button keeps
// them in, and the table that declares each of them once.
#pragma once

#include <cstdint>
#include <string>

#include "window/property_table.h"

namespace window {

// Every field starts at the default its row gives.
struct ButtonProperties {
  ButtonProperties();

  std::string picture;         // byte string
  std::int32_t button_type{};  // 0 ordinary push button, 1 default push button
  std::string caption;
  std::int32_t alignment{};           // 0 left, 1 centre, 2 right
  std::int32_t vertical_alignment{};  // 0 top, 1 centre, 2 bottom
  std::string font;                   // see logical_font.h

  bool operator==(const ButtonProperties&) const = default;
};

namespace button_rows {
using P = ButtonProperties;
using shape::Choice, shape::Text, shape::Bytes, shape::Font;
// In stored order: number, name, field, kind and range, default, on the live button.
inline constexpr PropertyRow<P> kRows[] = {
    {9, "ButtonType", &P::button_type, Choice(1), 0, Live::kRestyle},
    {11, "Alignment", &P::alignment, Choice(2), 1, Live::kRestyle},
    {12, "VerticalAlignment", &P::vertical_alignment, Choice(2), 1, Live::kRestyle},
    // The platform's buttons show no pictures; the bytes are kept for the program.
    {8, "Picture", &P::picture, Bytes(), "", Live::kKeep},
    {13, "Font", &P::font, Font(), "", Live::kRestyle},
    {10, "Caption", &P::caption, Text(), "\xB0\xB4\xC5\xA5", Live::kText},  // 按钮
};
}  // namespace button_rows

// Records of versions 0 and 1 are read.
inline constexpr PropertyTable<ButtonProperties> kButtonTable{1, button_rows::kRows};

inline ButtonProperties::ButtonProperties() { kButtonTable.SetDefaults(*this); }

}  // namespace window
