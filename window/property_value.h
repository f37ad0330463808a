// A property of a unit as a plain value, and the kinds of property the four unit types have. The
// frame turns these into the 64-bit shapes its callers see; nothing here knows about memory.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace window {

enum class PropertyKind {
  kInteger,  // a signed 32-bit number
  kChoice,   // 0 to the top of its range; a written value outside is clamped
  kColor,    // 0x00BBGGRR, or 0xFF000000 for the system default
  kBool,     // 1 or 0; any other written value counts as 1
  kDouble,
  kText,   // GBK bytes without their terminator
  kBytes,  // a byte string
  kFont,   // a byte string holding a 60-byte logical font, or anything else for the default
};

// GBK bytes; a text never holds a zero byte.
struct Text {
  std::string bytes;
  friend bool operator==(const Text&, const Text&) = default;
};
struct ByteString {
  std::string bytes;
  friend bool operator==(const ByteString&, const ByteString&) = default;
};

// Integers, choices, colours and true/false values are all 32-bit words.
using PropertyValue = std::variant<std::int32_t, double, Text, ByteString>;

inline std::int32_t IntegerOf(const PropertyValue& value) {
  const auto* word = std::get_if<std::int32_t>(&value);
  return word != nullptr ? *word : 0;
}
inline bool BoolOf(const PropertyValue& value) { return IntegerOf(value) != 0; }
// The bytes of a text or a byte string; empty for a number.
inline const std::string& StringOf(const PropertyValue& value) {
  static const std::string empty;
  if (const auto* text = std::get_if<Text>(&value)) return text->bytes;
  if (const auto* bytes = std::get_if<ByteString>(&value)) return bytes->bytes;
  return empty;
}

}  // namespace window
