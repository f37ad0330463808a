/*
 * Turns a message box's flag word into button records, all taken from one constant set; the
 * default index and the Esc answer are then worked out from the size and content of such a list.
 */
#include "platform/common/box_buttons.h"

#include "platform/types.h"

namespace platform {
namespace {

// Captions are spelled as byte escapes, so they stay UTF-8 whatever character set the compiler
// assumes.
constexpr BoxButton kOk{box::kAnswerOk, "OK", "\xE7\xA1\xAE\xE5\xAE\x9A"};              // 确定
constexpr BoxButton kCancel{box::kAnswerCancel, "Cancel", "\xE5\x8F\x96\xE6\xB6\x88"};  // 取消
constexpr BoxButton kAbort{box::kAnswerAbort, "Abort", "\xE4\xB8\xAD\xE6\xAD\xA2"};     // 中止
constexpr BoxButton kRetry{box::kAnswerRetry, "Retry", "\xE9\x87\x8D\xE8\xAF\x95"};     // 重试
constexpr BoxButton kIgnore{box::kAnswerIgnore, "Ignore", "\xE5\xBF\xBD\xE7\x95\xA5"};  // 忽略
constexpr BoxButton kYes{box::kAnswerYes, "Yes", "\xE6\x98\xAF"};                       // 是
constexpr BoxButton kNo{box::kAnswerNo, "No", "\xE5\x90\xA6"};                          // 否
constexpr BoxButton kAll[] = {kOk, kCancel, kAbort, kRetry, kIgnore, kYes, kNo};

}  // namespace

std::vector<BoxButton> ButtonsOf(std::uint32_t flags) {
  switch (flags & box::kButtonsMask) {
    case box::kOkCancel:
      return {kOk, kCancel};
    case box::kAbortRetryIgnore:
      return {kAbort, kRetry, kIgnore};
    case box::kYesNoCancel:
      return {kYes, kNo, kCancel};
    case box::kYesNo:
      return {kYes, kNo};
    case box::kRetryCancel:
      return {kRetry, kCancel};
    default:
      return {kOk};
  }
}

std::span<const BoxButton> AllButtons() { return kAll; }

const char* CaptionOf(int answer) {
  for (const BoxButton& b : kAll)
    if (b.answer == answer) return b.caption;
  return nullptr;
}

std::size_t DefaultButtonOf(std::uint32_t flags, std::size_t count) {
  // The shift makes the masked field a zero-based index: 0x100 gives 1; 0x200 gives 2, which with
  // two buttons falls back to 0.
  const std::size_t index = (flags & box::kDefaultButtonMask) >> 8;
  return index < count ? index : 0;
}

int EscapeAnswerOf(const std::vector<BoxButton>& buttons) {
  // The button itself is not checked: ButtonsOf builds one-button lists from kOk alone. An empty
  // list ends at 0.
  if (buttons.size() == 1) return box::kAnswerOk;
  for (const BoxButton& button : buttons)
    if (button.answer == box::kAnswerCancel) return box::kAnswerCancel;
  return 0;
}

}  // namespace platform
