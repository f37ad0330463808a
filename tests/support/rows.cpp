// Test names from the rows of a table.
#include "tests/support/rows.h"

#include <cctype>

namespace testing_support {

std::string CaseName(std::string_view description) {
  std::string name;
  for (const char c : description) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte)) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace testing_support
