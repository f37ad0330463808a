// Which installed font draws a stored face: fontconfig's answer under the user's configuration,
// so that a desktop's font settings decide, as they do for every other program.
#pragma once

#include <string>

namespace platform::qt {

struct ChosenFont {
  std::string family;  // the family's English name where the font has one (UTF-8)
  std::string file;
};

// What fontconfig makes of `face` (UTF-8; empty for none) followed by the generic sans-serif,
// for Chinese text: the stored face where it is installed (or configured to stand for another),
// else the family the configuration prefers for sans-serif Chinese. Empty fields when fontconfig
// has no font at all. Answers are kept for the life of the process.
ChosenFont ChooseFont(const std::string& face);

}  // namespace platform::qt
