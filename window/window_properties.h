// The `window` type's own properties (numbers 8 to 31), their defaults, and their stored record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/record_fields.h"

namespace window {

enum class WindowProperty : std::int32_t {
  kCaption = 8,
  kBorder = 9,
  kBackColor = 10,
  kBackPicture = 11,
  kPictureMode = 12,
  kBackMusic = 13,
  kMusicPlayMode = 14,
  kControlBox = 15,
  kMaxButton = 16,
  kMinButton = 17,
  kPosition = 18,
  kMovable = 19,
  kIcon = 20,
  kEnterMovesFocus = 21,
  kEscCloses = 22,
  kF1OpensHelp = 23,
  kHelpFile = 24,
  kHelpContext = 25,
  kShowInTaskbar = 26,
  kFreeMove = 27,
  kShape = 28,
  kAlwaysOnTop = 29,
  kKeepTitleActive = 30,
  kClassName = 31,
};

// The highest record version this program reads; each version from 2 on adds fields.
inline constexpr std::uint32_t kWindowRecordVersion = 6;

struct WindowProperties {
  std::string caption;
  // 0 no frame and no title bar, 1 resizable, 2 fixed, 3 resizable tool window, 4 fixed tool
  // window, 5 resizable with sunken client edge, 6 fixed with sunken client edge. From 1 on a
  // title bar is present when the caption is not empty or control_box is true.
  std::int32_t border = 2;
  std::uint32_t back_color = kSystemDefaultColor;
  std::string back_picture;  // byte string
  std::int32_t picture_mode = 1;
  std::string back_music;  // byte string
  std::int32_t music_play_mode = 0;
  bool control_box = true;
  bool max_button = false;
  bool min_button = true;
  // 0 at left/top, 1 centred on the screen, 2 minimised, 3 maximised (resizable frames only).
  std::int32_t position = 1;
  bool movable = true;
  std::string icon;  // byte string; empty: the program's own icon
  bool enter_moves_focus = false;
  bool esc_closes = true;
  bool f1_opens_help = false;
  std::string help_file;
  std::int32_t help_context = 0;
  bool show_in_taskbar = true;     // stored from version 2 on
  bool free_move = false;          // version 3 on
  std::int32_t shape = 0;          // version 3 on
  bool always_on_top = false;      // version 4 on
  bool keep_title_active = false;  // version 5 on
  std::string class_name;          // version 6

  bool operator==(const WindowProperties&) const = default;
};

// An empty record gives every default; fields that the record's version does not store keep
// theirs. Null for a version above 6 or a record that ends early.
std::optional<WindowProperties> DecodeWindowProperties(std::string_view record);
// Writes the fields that `version` stores, with `version` as the record's version.
std::string EncodeWindowProperties(const WindowProperties& properties,
                                   std::uint32_t version = kWindowRecordVersion);

}  // namespace window
