// The `Label` type's own properties (numbers 8 to 28): the record struct the live label paints
// from, and the table that declares each of them once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "window/property_table.h"

namespace window {

// Every field starts at the default its row gives.
struct LabelProperties {
  LabelProperties();

  std::string caption;
  // 0 plain; 1 white copy shifted by one pixel, then the text; 2 white copy, then the text
  // shifted by one pixel; 3 black copy shifted by two pixels, then the text.
  std::int32_t effect{};
  // 0 none, 1 sunken client edge, 2 raised modal frame, 3 thin static edge, 4 sunken edge and
  // modal frame, 5 single-line border, 6 gradient border drawn by the label itself.
  std::int32_t border{};
  std::int32_t gradient_border_width{};
  std::array<std::uint32_t, 3> gradient_border_colors{};  // outer, middle, inner
  std::string font;                                       // see logical_font.h
  std::uint32_t text_color{};
  std::uint32_t back_color{};
  std::string back_picture;  // byte string
  std::int32_t picture_mode{};
  std::int32_t gradient_back_mode{};
  std::array<std::uint32_t, 3> gradient_back_colors{};
  std::int32_t alignment{};  // 0 left, 1 centre, 2 right
  bool word_wrap{};
  std::int32_t vertical_alignment{};  // 0 top, 1 centre, 2 bottom (single-line text)
  std::string bind_source;
  std::string bind_field;

  bool operator==(const LabelProperties&) const = default;
};

namespace label_rows {
using P = LabelProperties;
using shape::Integer, shape::Choice, shape::Color, shape::Bool, shape::Text, shape::Bytes,
    shape::Font;
constexpr ColorOfThree<P> BorderColor(std::size_t i) { return {&P::gradient_border_colors, i}; }
constexpr ColorOfThree<P> BackColor(std::size_t i) { return {&P::gradient_back_colors, i}; }
// In stored order: number, name, field, kind and range, default. A label paints everything it
// holds, so every write repaints it.
inline constexpr PropertyRow<P> kRows[] = {
    {9, "Effect", &P::effect, Choice(3), 0, Live::kRepaint},
    {11, "GradientBorderWidth", &P::gradient_border_width, Integer(), 8, Live::kRepaint},
    {10, "Border", &P::border, Choice(6), 0, Live::kRepaint},
    {12, "GradientBorderColor1", BorderColor(0), Color(), 0x00808080, Live::kRepaint},
    {13, "GradientBorderColor2", BorderColor(1), Color(), 0x00FFFFFF, Live::kRepaint},
    {14, "GradientBorderColor3", BorderColor(2), Color(), 0x00808080, Live::kRepaint},
    {16, "TextColor", &P::text_color, Color(), 0x00000000, Live::kRepaint},
    {17, "BackColor", &P::back_color, Color(), 0xFF000000, Live::kRepaint},
    {19, "PictureMode", &P::picture_mode, Integer(), 1, Live::kRepaint},
    {20, "GradientBackMode", &P::gradient_back_mode, Integer(), 0, Live::kRepaint},
    {21, "GradientBackColor1", BackColor(0), Color(), 0x00808080, Live::kRepaint},
    {22, "GradientBackColor2", BackColor(1), Color(), 0x00FFFFFF, Live::kRepaint},
    {23, "GradientBackColor3", BackColor(2), Color(), 0x00808080, Live::kRepaint},
    {24, "Alignment", &P::alignment, Choice(2), 0, Live::kRepaint},
    {26, "VerticalAlignment", &P::vertical_alignment, Choice(2), 1, Live::kRepaint},
    {25, "WordWrap", &P::word_wrap, Bool(), false, Live::kRepaint},
    {15, "Font", &P::font, Font(), "", Live::kRepaint},
    {18, "BackPicture", &P::back_picture, Bytes(), "", Live::kRepaint},
    {8, "Caption", &P::caption, Text(), "\xB1\xEA\xC7\xA9", Live::kRepaint},  // 标签
    {27, "BindSource", &P::bind_source, Text(), "", Live::kRepaint},
    {28, "BindField", &P::bind_field, Text(), "", Live::kRepaint},
};
}  // namespace label_rows

// Records of versions 0 to 2 are read.
inline constexpr PropertyTable<LabelProperties> kLabelTable{2, label_rows::kRows};

inline LabelProperties::LabelProperties() { kLabelTable.SetDefaults(*this); }

}  // namespace window
