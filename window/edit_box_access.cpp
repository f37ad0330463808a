// The `EditBox` type's own properties on a live box: the stored values, the text and selection
// the box holds, and a restyle (a rebuild where the platform needs one) for every style change.
#include <algorithm>

#include "window/edit_box.h"

namespace window {
namespace {

using P = EditBoxProperty;

std::int32_t Word(std::uint32_t value) { return static_cast<std::int32_t>(value); }

std::int32_t Size(const std::string& text) { return static_cast<std::int32_t>(text.size()); }

}  // namespace

std::optional<PropertyValue> EditBox::ReadOwn(std::int32_t number) {
  EditBoxProperties& p = properties_;
  platform::Platform& platform = this->platform();
  switch (static_cast<P>(number)) {
    case P::kContent:
      // What the user typed becomes the stored content.
      p.content = platform.GetText(handle());
      return Text{p.content};
    case P::kBorder:
      return p.border;
    case P::kTextColor:
      return Word(p.text_color);
    case P::kBackColor:
      return Word(p.back_color);
    case P::kFont:
      return ByteString{p.font};
    case P::kHideSelection:
      return static_cast<std::int32_t>(p.hide_selection);
    case P::kMaxLength:
      return p.max_length;
    case P::kMultiLine:
      return static_cast<std::int32_t>(p.multi_line);
    case P::kScrollBars:
      return p.scroll_bars;
    case P::kAlignment:
      return p.alignment;
    case P::kInputMode:
      return p.input_mode;
    case P::kPasswordChar: {
      const char c = static_cast<char>(p.password_char & 0xFF);
      return Text{c == '\0' ? std::string() : std::string(1, c)};
    }
    case P::kCaseConversion:
      return p.case_conversion;
    case P::kSpinButton:
      return p.spin_button;
    case P::kSpinMin:
      return p.spin_min;
    case P::kSpinMax:
      return p.spin_max;
    case P::kSelStart:
      return platform.GetSelection(handle()).start;
    case P::kSelLength:
      return platform.GetSelection(handle()).length;
    case P::kSelText: {
      const std::string text = platform.GetText(handle());
      const platform::Selection s = platform.GetSelection(handle());
      const std::int32_t start = std::clamp(s.start, 0, Size(text));
      const std::int32_t length = std::clamp(s.length, 0, Size(text) - start);
      return Text{text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length))};
    }
    case P::kBindSource:
      return Text{p.bind_source};
    case P::kBindField:
      return Text{p.bind_field};
  }
  return std::nullopt;
}

void EditBox::WriteOwn(std::int32_t number, const PropertyValue& value) {
  EditBoxProperties& p = properties_;
  platform::Platform& platform = this->platform();
  const std::int32_t n = IntegerOf(value);
  bool repaint = false;
  switch (static_cast<P>(number)) {
    case P::kContent:
      // Taken whole: the limit is on typing only.
      p.content = StringOf(value);
      platform.SetText(handle(), p.content);
      return;
    case P::kBorder:
      p.border = n;
      break;
    case P::kTextColor:
      p.text_color = static_cast<std::uint32_t>(n);
      repaint = true;
      break;
    case P::kBackColor:
      p.back_color = static_cast<std::uint32_t>(n);
      repaint = true;
      break;
    case P::kFont: {
      p.font = StringOf(value);
      ApplyStyle();
      // The height rule of the build, again with the new font.
      platform::Rect rect = platform.GetGeometry(handle());
      const int height = EditBoxHeight(p, record().height);
      if (rect.height != height) {
        rect.height = height;
        platform.SetGeometry(handle(), rect);
      }
      return;
    }
    case P::kHideSelection:
      p.hide_selection = n != 0;
      break;
    case P::kMaxLength:
      p.max_length = std::max(0, n);
      break;
    case P::kMultiLine:
      p.multi_line = n != 0;
      break;
    case P::kScrollBars:
      p.scroll_bars = n;
      break;
    case P::kAlignment:
      p.alignment = n;
      break;
    case P::kInputMode:
      p.input_mode = n;
      break;
    case P::kPasswordChar: {
      const std::string& text = StringOf(value);
      p.password_char = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
      break;
    }
    case P::kCaseConversion:
      p.case_conversion = n;
      break;
    case P::kSpinButton:
      p.spin_button = n;
      break;
    // The platform's boxes have no spin button; the range is kept for the program.
    case P::kSpinMin:
      p.spin_min = n;
      return;
    case P::kSpinMax:
      p.spin_max = n;
      return;
    case P::kSelStart: {
      const std::int32_t size = Size(platform.GetText(handle()));
      const std::int32_t start = n == -1 ? size : std::clamp(n, 0, size);
      const std::int32_t length =
          std::clamp(platform.GetSelection(handle()).length, 0, size - start);
      platform.SetSelection(handle(), {start, length});
      p.sel_start = start;
      p.sel_length = length;
      return;
    }
    case P::kSelLength: {
      const std::int32_t size = Size(platform.GetText(handle()));
      platform::Selection s = platform.GetSelection(handle());
      s = n == -1 ? platform::Selection{0, size}
                  : platform::Selection{std::clamp(s.start, 0, size),
                                        std::clamp(n, 0, size - std::clamp(s.start, 0, size))};
      platform.SetSelection(handle(), s);
      p.sel_start = s.start;
      p.sel_length = s.length;
      return;
    }
    case P::kSelText:
      platform.ReplaceSelection(handle(), StringOf(value));
      p.content = platform.GetText(handle());
      return;
    case P::kBindSource:
      p.bind_source = StringOf(value);
      return;
    case P::kBindField:
      p.bind_field = StringOf(value);
      return;
    default:
      return;
  }
  ApplyStyle();
  if (repaint) platform.Invalidate(handle());
}

}  // namespace window
