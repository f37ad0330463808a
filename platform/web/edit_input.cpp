// The ways text reaches an edit box on the page, each through the rules every backend shares
// (platform/common/input_policy.h). Typing and input-method commits change the element before
// the program hears of them: the change is found against the text the box held, and what the
// rules do not take of it is undone before the browser paints. Pasted and dropped text and a
// value a script sets reach the program before the element changes.
#include <algorithm>

#include "platform/common/input_policy.h"
#include "platform/web/page.h"
#include "platform/web/web_platform.h"

namespace platform::web {
namespace {

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Where `before` and `after` differ: after[start, after.size() - tail) took the place of
// before[start, before.size() - tail). The caret stands at the end of what was put in, which
// tells apart the places of a change within a run of equal characters.
struct Change {
  std::size_t start = 0;
  std::size_t tail = 0;
};

Change FindChange(std::u16string_view before, std::u16string_view after, std::size_t caret) {
  const std::size_t n = after.size(), m = before.size();
  Change change;
  change.tail = n - std::min(caret, n);
  if (change.tail > m || before.substr(m - change.tail) != after.substr(n - change.tail)) {
    change.tail = 0;
    while (change.tail < n && change.tail < m &&
           after[n - 1 - change.tail] == before[m - 1 - change.tail])
      ++change.tail;
  }
  while (change.start < n - change.tail && change.start < m - change.tail &&
         after[change.start] == before[change.start])
    ++change.start;
  // Whole characters only: a surrogate pair is never split between the parts.
  if (change.start > 0 && IsHigh(after[change.start - 1])) --change.start;
  if (change.tail > 0 && IsLow(after[n - change.tail])) --change.tail;
  return change;
}

}  // namespace

void WebPlatform::ShowHeld(const Widget& edit, int caret) {
  bmi_set_text(edit.handle, edit.held.data(), static_cast<int>(edit.held.size()));
  bmi_set_selection(edit.handle, caret, caret);
}

void WebPlatform::Changed(Widget& edit, std::u16string value, int caret,
                          std::u16string_view committed, Way) {
  const std::u16string before = edit.held;
  if (value == before) return;
  if (!TakesInput(edit.handle) || edit.style.edit.read_only) {
    ShowHeld(edit, std::min(caret, static_cast<int>(before.size())));
    return;
  }
  const Change change = FindChange(before, value, static_cast<std::size_t>(std::max(0, caret)));
  const std::size_t removed_end = before.size() - change.tail;
  const std::u16string_view entered =
      !committed.empty() ? committed
                         : std::u16string_view(value).substr(
                               change.start, value.size() - change.tail - change.start);
  const int kept = GbkBytes(before) - GbkBytes(std::u16string_view(before).substr(
                                          change.start, removed_end - change.start));
  const std::u16string part =
      entered.empty() ? std::u16string() : FittingPart(entered, kept, edit.style.edit);
  // What the box does not take of a change leaves the box as it was.
  std::u16string now = before;
  if (entered.empty() || !part.empty()) now.replace(change.start, removed_end - change.start, part);
  edit.held = now;
  if (now != value)
    ShowHeld(edit, static_cast<int>(now == before ? change.start : change.start + part.size()));
  if (now != before && listener_ != nullptr) listener_->TextEdited(edit.handle);
}

void WebPlatform::EnterAtSelection(Widget& edit, std::u16string_view entered, Way) {
  if (!TakesInput(edit.handle) || edit.style.edit.read_only) return;
  int units[2] = {0, 0};
  bmi_get_selection(edit.handle, units);
  const auto size = static_cast<int>(edit.held.size());
  const auto start = static_cast<std::size_t>(std::clamp(units[0], 0, size));
  const auto end = static_cast<std::size_t>(std::clamp(units[1], static_cast<int>(start), size));
  const int kept =
      GbkBytes(edit.held) - GbkBytes(std::u16string_view(edit.held).substr(start, end - start));
  const std::u16string part = FittingPart(entered, kept, edit.style.edit);
  if (part.empty()) return;
  const std::u16string before = edit.held;
  edit.held.replace(start, end - start, part);
  ShowHeld(edit, static_cast<int>(start + part.size()));
  if (edit.held != before && listener_ != nullptr) listener_->TextEdited(edit.handle);
}

void WebPlatform::SetFromOutside(Widget& edit, std::u16string_view entered) {
  if (!TakesInput(edit.handle) || edit.style.edit.read_only) return;
  const std::optional<std::u16string> part = SetFromOutsidePart(entered, edit.style.edit);
  if (!part || *part == edit.held) return;  // none of it fits: the text stays
  edit.held = *part;
  ShowHeld(edit, static_cast<int>(edit.held.size()));
  if (listener_ != nullptr) listener_->TextEdited(edit.handle);
}

}  // namespace platform::web
