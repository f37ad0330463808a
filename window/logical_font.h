// A font property as stored: a byte string that holds the platform's 60-byte logical-font
// layout, or any other length (normally none) for the default GUI font.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace window {

inline constexpr std::size_t kLogicalFontSize = 60;

struct LogicalFont {
  std::int32_t height = 0;  // negative: the character height in pixels
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;  // 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = 0;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  // Zero-terminated; the bytes after the terminator are leftovers that mean nothing but are kept
  // so that a font is stored back byte for byte.
  std::array<std::uint8_t, 32> face_name{};

  // The face name up to its terminator (all 32 bytes when it has none). Empty: any face.
  std::string FaceName() const;

  bool operator==(const LogicalFont&) const = default;
};

// Null (the default GUI font) unless `stored` is exactly 60 bytes long.
std::optional<LogicalFont> DecodeFont(std::string_view stored);
std::string EncodeFont(const LogicalFont& font);

}  // namespace window
