// The GBK an edit box of the in-memory window system holds of what the program sets, and where
// its characters start.
#include "platform/sim/sim_platform.h"

namespace platform::sim {
namespace {

// How many bytes the GBK character at `at` takes.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return lead >= 0x81 && lead <= 0xFE && at + 1 < text.size() ? 2 : 1;
}

bool IsTrail(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || byte >= 0x80; }

}  // namespace

std::string HeldGbk(std::string_view bytes) {
  std::string held;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      held += bytes[i++];
      continue;
    }
    const unsigned char trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1])
                                                     : static_cast<unsigned char>(0);
    if (lead >= 0x81 && lead <= 0xFE && trail != 0xFF && IsTrail(trail)) {
      held.append(bytes.substr(i, 2));
      i += 2;
    } else {
      held += '?';
      ++i;
    }
  }
  return held;
}

int CharacterStart(std::string_view text, int offset) {
  if (offset >= static_cast<int>(text.size())) return static_cast<int>(text.size());
  std::size_t start = 0;
  for (std::size_t at = 0; at <= static_cast<std::size_t>(offset); at += CharacterSize(text, at))
    start = at;
  return static_cast<int>(start);
}

}  // namespace platform::sim
