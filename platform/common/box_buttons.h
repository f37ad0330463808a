// The buttons of a message box, as the flags ask for them: the answers in order, the captions a
// Chinese desktop gives them, the one that takes the focus, and what Esc answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct BoxButton {
  int answer;           // box::kAnswerOk, ...
  const char* name;     // "OK", "Cancel", ...
  const char* caption;  // UTF-8: "确定", ...
};

std::vector<BoxButton> ButtonsOf(std::uint32_t flags);
// Every button a box may have, once each (OK, Cancel, Abort, Retry, Ignore, Yes, No).
std::span<const BoxButton> AllButtons();
// The caption of the button that gives `answer` (UTF-8), null for no such answer.
const char* CaptionOf(int answer);
// The default button's index among `count` buttons (the first where the flags name none there is).
std::size_t DefaultButtonOf(std::uint32_t flags, std::size_t count);
// What Esc and the close box answer: OK in a box whose only button is OK, Cancel where there is
// a Cancel button; 0 in the other boxes, where they do nothing.
int EscapeAnswerOf(const std::vector<BoxButton>& buttons);
// A box without a caption is titled as a Chinese desktop titles it (UTF-8 "错误").
inline constexpr const char* kDefaultBoxCaption = "\xE9\x94\x99\xE8\xAF\xAF";

}  // namespace platform
