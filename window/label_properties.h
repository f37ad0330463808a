// The `Label` type's own properties (numbers 8 to 28), their defaults, and their stored record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/record_fields.h"

namespace window {

enum class LabelProperty : std::int32_t {
  kCaption = 8,
  kEffect = 9,
  kBorder = 10,
  kGradientBorderWidth = 11,
  kGradientBorderColor1 = 12,  // 12 to 14
  kFont = 15,
  kTextColor = 16,
  kBackColor = 17,
  kBackPicture = 18,
  kPictureMode = 19,
  kGradientBackMode = 20,
  kGradientBackColor1 = 21,  // 21 to 23
  kAlignment = 24,
  kWordWrap = 25,
  kVerticalAlignment = 26,
  kBindSource = 27,
  kBindField = 28,
};

inline constexpr std::uint32_t kLabelRecordVersion = 2;

struct LabelProperties {
  std::string caption = "\xB1\xEA\xC7\xA9";  // 标签
  // 0 plain; 1 white copy shifted by one pixel, then the text; 2 white copy, then the text
  // shifted by one pixel; 3 black copy shifted by two pixels, then the text.
  std::int32_t effect = 0;
  // 0 none, 1 sunken client edge, 2 raised modal frame, 3 thin static edge, 4 sunken edge and
  // modal frame, 5 single-line border, 6 gradient border drawn by the label itself.
  std::int32_t border = 0;
  std::int32_t gradient_border_width = 8;
  std::array<std::uint32_t, 3> gradient_border_colors{0x00808080, 0x00FFFFFF, 0x00808080};
  std::string font;  // see logical_font.h
  std::uint32_t text_color = 0x00000000;
  std::uint32_t back_color = kSystemDefaultColor;
  std::string back_picture;  // byte string
  std::int32_t picture_mode = 1;
  std::int32_t gradient_back_mode = 0;
  std::array<std::uint32_t, 3> gradient_back_colors{0x00808080, 0x00FFFFFF, 0x00808080};
  std::int32_t alignment = 0;  // 0 left, 1 centre, 2 right
  bool word_wrap = false;
  std::int32_t vertical_alignment = 1;  // 0 top, 1 centre, 2 bottom (single-line text)
  std::string bind_source;
  std::string bind_field;

  bool operator==(const LabelProperties&) const = default;
};

// An empty record gives every default. Null for a version above 2 or a record that ends early.
std::optional<LabelProperties> DecodeLabelProperties(std::string_view record);
std::string EncodeLabelProperties(const LabelProperties& properties,
                                  std::uint32_t version = kLabelRecordVersion);

}  // namespace window
