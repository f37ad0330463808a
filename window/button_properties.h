// The `Button` type's own properties (numbers 8 to 13), their defaults, and their stored record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/record_fields.h"

namespace window {

enum class ButtonProperty : std::int32_t {
  kPicture = 8,
  kButtonType = 9,
  kCaption = 10,
  kAlignment = 11,
  kVerticalAlignment = 12,
  kFont = 13,
};

inline constexpr std::uint32_t kButtonRecordVersion = 1;

struct ButtonProperties {
  std::string picture;                       // byte string
  std::int32_t button_type = 0;              // 0 ordinary push button, 1 default push button
  std::string caption = "\xB0\xB4\xC5\xA5";  // 按钮
  std::int32_t alignment = 1;                // 0 left, 1 centre, 2 right
  std::int32_t vertical_alignment = 1;       // 0 top, 1 centre, 2 bottom
  std::string font;                          // see logical_font.h

  bool operator==(const ButtonProperties&) const = default;
};

// An empty record gives every default. Null for a version above 1 or a record that ends early.
std::optional<ButtonProperties> DecodeButtonProperties(std::string_view record);
std::string EncodeButtonProperties(const ButtonProperties& properties,
                                   std::uint32_t version = kButtonRecordVersion);

}  // namespace window
