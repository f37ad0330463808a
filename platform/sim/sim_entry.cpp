// What an edit box of the in-memory window system holds of the text that reaches it: typed key by
// key, or all at once (pasted, dropped, committed by an input method, set from outside), held to
// the box's byte limit, its single line, and the characters a box shows.
#include <algorithm>

#include "platform/common/gbk.h"
#include "platform/sim/sim_platform.h"

namespace platform::sim {
namespace {

// What a single-line box takes when no limit is set.
constexpr std::size_t kToolkitLimit = 30000;

// The key code a typed character's key press carries.
int KeyOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<int>(c);
  if (c == ' ') return key::kSpace;
  if (c == '-') return key::kMinus;
  if (c == '.') return key::kPeriod;
  return key::kOther;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Characters that take no room on screen: zero-width spaces and joiners, direction marks, the
// byte-order mark.
bool IsInvisibleFormat(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

// The code points of a UTF-16 text; a lone surrogate stays as it is (and has no GBK form).
std::u32string CodePoints(const std::u16string& text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      points.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                       (static_cast<char32_t>(text[++i]) - 0xDC00));
    } else {
      points.push_back(unit);
    }
  }
  return points;
}

// The GBK form of one character; empty when it has none.
std::string GbkOf(char32_t c) {
  if (c >= 0xD800 && c < 0xE000) return std::string();
  std::string utf8;
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (c >> 18));
    utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return Utf8ToGbk(utf8).value_or(std::string());
}

// The GBK characters of `text`: how many bytes the one at `at` takes.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
}

// The longest start of `gbk` that fits into `room` bytes, in whole characters.
std::string Fitting(const std::string& gbk, std::size_t room) {
  std::size_t end = 0;
  while (end < gbk.size()) {
    const std::size_t next = end + CharacterSize(gbk, end);
    if (next > room) break;
    end = next;
  }
  return gbk.substr(0, end);
}

void ConvertCase(std::string& gbk, int conversion) {
  for (std::size_t i = 0; i < gbk.size(); i += CharacterSize(gbk, i)) {
    char& c = gbk[i];
    if (conversion == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (conversion == 2 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

}  // namespace

Input Input::Enter(Handle edit, Way way, std::u16string text) {
  Input in;
  in.kind = Kind::kEnter;
  in.target = edit;
  in.way = way;
  in.entered = std::move(text);
  return in;
}

void SimPlatform::Enter(const Input& input) {
  Widget* edit = Find(input.target);
  if (edit == nullptr || edit->top_level || edit->style.kind != ControlKind::kEditBox ||
      !TakesInput(input.target)) {
    Log("dropped enter " + HandleName(input.target));
    return;
  }
  const std::u32string points = CodePoints(input.entered);
  if (input.way == Input::Way::kTyped) {
    if (focus_ != input.target) SetFocus(input.target);
    for (char32_t c : points) {
      const KeyPress press{focus_, KeyOf(c)};
      if (listener_ != nullptr && listener_->KeyPressed(press)) continue;
      Widget* focused = Find(focus_);
      const std::string gbk = GbkOf(c);
      if (focused == nullptr || focused->top_level ||
          focused->style.kind != ControlKind::kEditBox || IsControl(c) || IsInvisibleFormat(c) ||
          gbk.empty()) {
        Log("refused " + HandleName(focus_));
        continue;
      }
      TypeCharacter(*focused, gbk);
    }
    return;
  }
  if (input.way != Input::Way::kSetFromOutside && focus_ != input.target) SetFocus(input.target);
  if (input.way == Input::Way::kPasted && listener_ != nullptr &&
      listener_->KeyPressed({focus_, 'V', false, true, false}))
    return;
  const EditStyle& style = edit->style.edit;
  if (style.read_only) return;

  // The first line (all of them in a multi-line box, its breaks as CR LF), without what a box
  // does not show, up to the first character without a GBK form.
  std::string gbk;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t c = points[i];
    if (c == '\r' || c == '\n' || c == '\t') {
      if (!style.multi_line) break;
      if (c == '\t') {
        gbk += '\t';
      } else {
        gbk += "\r\n";
        if (c == '\r' && i + 1 < points.size() && points[i + 1] == '\n') ++i;
      }
      continue;
    }
    if (IsControl(c) || IsInvisibleFormat(c)) continue;
    const std::string character = GbkOf(c);
    if (character.empty()) break;
    gbk += character;
  }
  ConvertCase(gbk, style.case_conversion);

  const std::size_t limit =
      style.max_bytes > 0 ? static_cast<std::size_t>(style.max_bytes) : kToolkitLimit;
  if (input.way == Input::Way::kSetFromOutside) {
    const std::string held = Fitting(gbk, limit);
    if (held == edit->text) return;
    Log("set-from-outside " + HandleName(input.target) + " '" + held + "'");
    edit->text = held;
    edit->selection = {static_cast<int>(held.size()), 0};
    if (listener_ != nullptr) listener_->TextEdited(input.target);
    return;
  }
  const std::size_t kept = edit->text.size() - static_cast<std::size_t>(edit->selection.length);
  const std::string taken = Fitting(gbk, limit > kept ? limit - kept : 0);
  if (taken.empty()) {
    Log("refused " + HandleName(input.target));
    return;
  }
  ReplaceSelection(input.target, taken);
  if (listener_ != nullptr) listener_->TextEdited(input.target);
}

void SimPlatform::DeleteBack(Widget& edit) {
  if (edit.style.edit.read_only) return;
  Selection& selection = edit.selection;
  if (selection.length == 0) {
    if (selection.start == 0) return;
    // The character in front of the caret, which may take two bytes.
    std::size_t before = 0;
    for (std::size_t at = 0; at < static_cast<std::size_t>(selection.start);
         at += CharacterSize(edit.text, at))
      before = at;
    selection = {static_cast<int>(before), selection.start - static_cast<int>(before)};
  }
  ReplaceSelection(edit.handle, "");
  if (listener_ != nullptr) listener_->TextEdited(edit.handle);
}

std::string HeldGbk(std::string_view bytes) {
  std::string held;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      held += bytes[i++];
      continue;
    }
    const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (lead >= 0x81 && lead <= 0xFE &&
        ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE))) {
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
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size() && at <= static_cast<std::size_t>(offset);
       at += CharacterSize(text, at))
    start = at;
  return offset >= static_cast<int>(text.size()) ? static_cast<int>(text.size())
                                                 : static_cast<int>(start);
}

}  // namespace platform::sim
