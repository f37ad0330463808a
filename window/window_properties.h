// The `window` type's own properties (numbers 8 to 31): the record struct the window unit keeps
// them in, and the table that declares each of them once.
#pragma once

#include <cstdint>
#include <string>

#include "window/property_table.h"

namespace window {

// Every field starts at the default its row gives.
struct WindowProperties {
  WindowProperties();

  std::string caption;
  // 0 no frame and no title bar, 1 resizable, 2 fixed, 3 resizable tool window, 4 fixed tool
  // window, 5 resizable with sunken client edge, 6 fixed with sunken client edge. From 1 on a
  // title bar is present when the caption is not empty or control_box is true.
  std::int32_t border{};
  std::uint32_t back_color{};
  std::string back_picture;  // byte string
  std::int32_t picture_mode{};
  std::string back_music;  // byte string
  std::int32_t music_play_mode{};
  bool control_box{};
  bool max_button{};
  bool min_button{};
  // 0 at left/top, 1 centred on the screen, 2 minimised, 3 maximised (resizable frames only).
  std::int32_t position{};
  bool movable{};
  std::string icon;  // byte string; empty: the program's own icon
  bool enter_moves_focus{};
  bool esc_closes{};
  bool f1_opens_help{};
  std::string help_file;
  std::int32_t help_context{};
  bool show_in_taskbar{};
  bool free_move{};
  std::int32_t shape{};
  bool always_on_top{};
  bool keep_title_active{};
  std::string class_name;

  bool operator==(const WindowProperties&) const = default;
};

namespace window_rows {
using P = WindowProperties;
using shape::Integer, shape::Choice, shape::Color, shape::Bool, shape::Text, shape::Bytes;
// In stored order: number, name, field, kind and range, default, on the live window, the record
// version that first stores it. Of the window's own properties only the caption is served: it is
// the title. The others have no effect that a program could change at run time here.
constexpr Live kOff = Live::kNotServed;
inline constexpr PropertyRow<P> kRows[] = {
    {9, "Border", &P::border, Choice(6), 2, kOff},
    {12, "PictureMode", &P::picture_mode, Integer(), 1, kOff},
    {10, "BackColor", &P::back_color, Color(), 0xFF000000, kOff},
    {16, "MaxButton", &P::max_button, Bool(), false, kOff},
    {17, "MinButton", &P::min_button, Bool(), true, kOff},
    {15, "ControlBox", &P::control_box, Bool(), true, kOff},
    {18, "Position", &P::position, Choice(3), 1, kOff},
    {19, "Movable", &P::movable, Bool(), true, kOff},
    {14, "MusicPlayMode", &P::music_play_mode, Integer(), 0, kOff},
    {21, "EnterMovesFocus", &P::enter_moves_focus, Bool(), false, kOff},
    {22, "EscCloses", &P::esc_closes, Bool(), true, kOff},
    {23, "F1OpensHelp", &P::f1_opens_help, Bool(), false, kOff},
    {25, "HelpContext", &P::help_context, Integer(), 0, kOff},
    {26, "ShowInTaskbar", &P::show_in_taskbar, Bool(), true, kOff, 2},
    {27, "FreeMove", &P::free_move, Bool(), false, kOff, 3},
    {28, "Shape", &P::shape, Integer(), 0, kOff, 3},
    {29, "AlwaysOnTop", &P::always_on_top, Bool(), false, kOff, 4},
    {30, "KeepTitleActive", &P::keep_title_active, Bool(), false, kOff, 5},
    {31, "ClassName", &P::class_name, Text(), "", kOff, 6},
    {11, "BackPicture", &P::back_picture, Bytes(), "", kOff},
    {20, "Icon", &P::icon, Bytes(), "", kOff},
    {13, "BackMusic", &P::back_music, Bytes(), "", kOff},
    {8, "Caption", &P::caption, Text(), "", Live::kText},
    {24, "HelpFile", &P::help_file, Text(), "", kOff},
};
}  // namespace window_rows

// Records of versions 0 to 6 are read; versions 2 to 6 each add fields.
inline constexpr PropertyTable<WindowProperties> kWindowTable{6, window_rows::kRows};

inline WindowProperties::WindowProperties() { kWindowTable.SetDefaults(*this); }

}  // namespace window
