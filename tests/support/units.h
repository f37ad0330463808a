// A readable form of UTF-16 for failure messages: "U+0031 U+200B", "(empty)" for no text.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string Units(std::u16string_view text) {
  std::string out;
  char buffer[8];
  for (char16_t unit : text) {
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(unit));
    out += (out.empty() ? "" : " ") + std::string(buffer);
  }
  return out.empty() ? "(empty)" : out;
}

}  // namespace testing_support
