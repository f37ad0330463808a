// The `EditBox` type's own properties (numbers 8 to 28): the record struct the live box keeps
// them in, and the table that declares each of them once.
#pragma once

#include <cstdint>
#include <string>

#include "window/property_table.h"

namespace window {

// Every field starts at the default its row gives.
struct EditBoxProperties {
  EditBoxProperties();

  std::string content;
  std::int32_t border{};  // 0..5; 5 is a thin single-line border without a 3-D edge
  std::uint32_t text_color{};
  std::uint32_t back_color{};
  std::string font;  // see logical_font.h
  bool hide_selection{};
  std::int32_t max_length{};  // bytes the user may type; 0 = the platform's own limit
  bool multi_line{};
  std::int32_t scroll_bars{};  // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line only)
  std::int32_t alignment{};    // 0 left, 1 centre, 2 right
  // 0 everything, 1 read-only, 2 password: these act on the live box. 3 to 11 name filters of the
  // window format (3 and 6 to 8 digits and "-", 4, 9 and 10 digits, "-" and ".", 5 digits only,
  // 11 no filter); they are stored and read back only, and the box takes everything under them.
  std::int32_t input_mode{};
  std::uint16_t password_char{};
  std::int32_t case_conversion{};  // 0 none, 1 lower case, 2 upper case
  std::int32_t spin_button{};      // 0..2; 0 none
  std::int32_t spin_min{};
  std::int32_t spin_max{};
  std::int32_t sel_start{};
  std::int32_t sel_length{};
  std::string bind_source;
  std::string bind_field;

  bool operator==(const EditBoxProperties&) const = default;
};

namespace edit_box_rows {
using P = EditBoxProperties;
using shape::Integer, shape::NonNegative, shape::Choice, shape::Color, shape::Bool, shape::Text,
    shape::Font;
// In stored order: number, name, field, kind and range, default, on the live box.
inline constexpr PropertyRow<P> kRows[] = {
    {9, "Border", &P::border, Choice(5), 1, Live::kRestyle},
    {10, "TextColor", &P::text_color, Color(), 0x00000000, Live::kRepaint},
    {11, "BackColor", &P::back_color, Color(), 0x00FFFFFF, Live::kRepaint},
    {13, "HideSelection", &P::hide_selection, Bool(), true, Live::kRestyle},
    {14, "MaxLength", &P::max_length, NonNegative(), 0, Live::kRestyle},
    {15, "MultiLine", &P::multi_line, Bool(), false, Live::kRestyle},
    {16, "ScrollBars", &P::scroll_bars, Choice(3), 0, Live::kRestyle},
    {17, "Alignment", &P::alignment, Choice(2), 0, Live::kRestyle},
    {18, "InputMode", &P::input_mode, Choice(11), 0, Live::kRestyle},
    {19, "PasswordChar", &P::password_char, Text(), '*', Live::kRestyle},  // 16 bits
    {20, "CaseConversion", &P::case_conversion, Choice(2), 0, Live::kRestyle},
    {21, "SpinButton", &P::spin_button, Choice(2), 0, Live::kRestyle},
    // The platform's boxes have no spin button; the range is kept for the program.
    {22, "SpinMin", &P::spin_min, Integer(), 0, Live::kKeep},
    {23, "SpinMax", &P::spin_max, Integer(), 100, Live::kKeep},
    {24, "SelStart", &P::sel_start, Integer(), 0, Live::kOwn},
    {25, "SelLength", &P::sel_length, Integer(), 0, Live::kOwn},
    {12, "Font", &P::font, Font(), "", Live::kOwn},
    {8, "Content", &P::content, Text().ChangingContent(), "", Live::kOwn},
    {27, "BindSource", &P::bind_source, Text(), "", Live::kKeep},
    {28, "BindField", &P::bind_field, Text(), "", Live::kKeep},
    // The selected text: on the live box only, never stored.
    {26, "SelText", kLiveOnly, Text().ChangingContent(), "", Live::kOwn},
};
}  // namespace edit_box_rows

// Records of versions 0 to 2 are read.
inline constexpr PropertyTable<EditBoxProperties> kEditBoxTable{2, edit_box_rows::kRows};

inline EditBoxProperties::EditBoxProperties() { kEditBoxTable.SetDefaults(*this); }

}  // namespace window
