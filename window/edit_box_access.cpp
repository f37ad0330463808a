// The `EditBox` properties that the live box answers itself: its text, which a read makes the
// stored content, the selection, and the font with the height rule that follows it. The others
// are as the box's table says (edit_box_properties.h).
#include <algorithm>

#include "window/edit_box.h"

namespace window {
namespace {

constexpr std::int32_t kContent = kEditBoxTable.Number("Content");
constexpr std::int32_t kFont = kEditBoxTable.Number("Font");
constexpr std::int32_t kSelStart = kEditBoxTable.Number("SelStart");
constexpr std::int32_t kSelLength = kEditBoxTable.Number("SelLength");
constexpr std::int32_t kSelText = kEditBoxTable.Number("SelText");

std::int32_t Size(const std::string& text) { return static_cast<std::int32_t>(text.size()); }

}  // namespace

std::optional<PropertyValue> EditBox::ReadSpecial(const PropertyRow<EditBoxProperties>& row) {
  EditBoxProperties& p = properties();
  platform::Platform& platform = this->platform();
  switch (row.info.number) {
    case kContent:
      // What the user typed becomes the stored content.
      p.content = platform.GetText(handle());
      return Text{p.content};
    case kSelStart:
      return platform.GetSelection(handle()).start;
    case kSelLength:
      return platform.GetSelection(handle()).length;
    case kSelText: {
      const std::string text = platform.GetText(handle());
      const platform::Selection s = platform.GetSelection(handle());
      const std::int32_t start = std::clamp(s.start, 0, Size(text));
      const std::int32_t length = std::clamp(s.length, 0, Size(text) - start);
      return Text{text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length))};
    }
    default:
      return row.Get(p);
  }
}

void EditBox::WriteSpecial(const PropertyRow<EditBoxProperties>& row, const PropertyValue& value) {
  EditBoxProperties& p = properties();
  platform::Platform& platform = this->platform();
  const std::int32_t n = IntegerOf(value);
  switch (row.info.number) {
    case kContent:
      // Taken whole: the limit is on typing only.
      p.content = StringOf(value);
      platform.SetText(handle(), p.content);
      return;
    case kFont: {
      p.font = StringOf(value);
      Restyle();
      // The height rule of the build, again with the new font.
      platform::Rect rect = platform.GetGeometry(handle());
      const int height = EditBoxHeight(p, record().height);
      if (rect.height != height) {
        rect.height = height;
        platform.SetGeometry(handle(), rect);
      }
      return;
    }
    case kSelStart: {
      const std::int32_t size = Size(platform.GetText(handle()));
      const std::int32_t start = n == -1 ? size : std::clamp(n, 0, size);
      const std::int32_t length =
          std::clamp(platform.GetSelection(handle()).length, 0, size - start);
      platform.SetSelection(handle(), {start, length});
      p.sel_start = start;
      p.sel_length = length;
      return;
    }
    case kSelLength: {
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
    case kSelText:
      platform.ReplaceSelection(handle(), StringOf(value));
      p.content = platform.GetText(handle());
      return;
    default:
      return;
  }
}

}  // namespace window
