// Which installed font draws a stored face: fontconfig's answer under the user's configuration,
// so that a desktop's font settings decide, as they do for every other program.
#pragma once

#include <string>

namespace platform::qt {

// The family of the font fontconfig chooses for `face` (UTF-8; empty for none) followed by the
// generic sans-serif, for Chinese text: the stored face where it is installed (or configured to
// stand for another), else the family the configuration prefers for sans-serif Chinese; empty
// when fontconfig has no font at all. Answers are kept for the life of the process.
std::string ChooseFamily(const std::string& face);

}  // namespace platform::qt
