// The `EditBox` type's own properties (numbers 8 to 28), their defaults, and their stored record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/record_fields.h"

namespace window {

enum class EditBoxProperty : std::int32_t {
  kContent = 8,
  kBorder = 9,
  kTextColor = 10,
  kBackColor = 11,
  kFont = 12,
  kHideSelection = 13,
  kMaxLength = 14,
  kMultiLine = 15,
  kScrollBars = 16,
  kAlignment = 17,
  kInputMode = 18,
  kPasswordChar = 19,
  kCaseConversion = 20,
  kSpinButton = 21,
  kSpinMin = 22,
  kSpinMax = 23,
  kSelStart = 24,
  kSelLength = 25,
  kSelText = 26,  // the selected text: live only, never stored
  kBindSource = 27,
  kBindField = 28,
};

inline constexpr std::uint32_t kEditBoxRecordVersion = 2;

struct EditBoxProperties {
  std::string content;
  std::int32_t border = 1;  // 0..5; 5 is a thin single-line border without a 3-D edge
  std::uint32_t text_color = 0x00000000;
  std::uint32_t back_color = 0x00FFFFFF;
  std::string font;  // see logical_font.h
  bool hide_selection = true;
  std::int32_t max_length = 0;  // bytes the user may type; 0 = the platform's own limit
  bool multi_line = false;
  std::int32_t scroll_bars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line only)
  std::int32_t alignment = 0;    // 0 left, 1 centre, 2 right
  // 0 everything, 1 read-only, 2 password, 3 and 6 to 8 digits and "-", 4, 9 and 10 digits,
  // "-" and ".", 5 digits only, 11 no filter.
  std::int32_t input_mode = 0;
  std::uint16_t password_char = 42;  // "*"
  std::int32_t case_conversion = 0;  // 0 none, 1 lower case, 2 upper case
  std::int32_t spin_button = 0;      // 0..2; 0 none
  std::int32_t spin_min = 0;
  std::int32_t spin_max = 100;
  std::int32_t sel_start = 0;
  std::int32_t sel_length = 0;
  std::string bind_source;
  std::string bind_field;

  bool operator==(const EditBoxProperties&) const = default;
};

// An empty record gives every default. Null for a version above 2 or a record that ends early.
std::optional<EditBoxProperties> DecodeEditBoxProperties(std::string_view record);
std::string EncodeEditBoxProperties(const EditBoxProperties& properties,
                                    std::uint32_t version = kEditBoxRecordVersion);

}  // namespace window
