// The edit box: style from the properties, initial text, and the minimum height of one line.
#include "window/edit_box.h"

#include <algorithm>

#include "window/colors.h"
#include "window/fonts.h"

namespace window {

// Turns a unit's record and its decoded properties into a live edit control. Build decodes the
// properties, takes the style and the height from the two functions here, creates the control and
// then gives it its text. Restyle runs the same style mapping over the stored properties, so a
// later change follows the rules of the build.
platform::ControlStyle EditBoxStyle(const UnitRecord& record, const EditBoxProperties& p) {
  platform::ControlStyle style;
  style.kind = platform::ControlKind::kEditBox;
  style.disabled = (record.flags & kFlagDisabled) != 0;
  style.tab_stop = (record.flags & kFlagTabStop) != 0;
  platform::EditStyle& edit = style.edit;
  edit.border = p.border;
  edit.text_color = ResolveColor(p.text_color, platform::SystemColorIndex::kWindowText);
  edit.back_color = ResolveColor(p.back_color, platform::SystemColorIndex::kWindow);
  edit.font = FontOf(p.font);
  edit.hide_selection = p.hide_selection;
  edit.multi_line = p.multi_line;
  // A single-line box gets no bars, but the stored value stays and counts again once multi_line is
  // set.
  edit.scroll_bars = p.multi_line ? p.scroll_bars : 0;
  edit.alignment = static_cast<platform::HorizontalAlignment>(std::clamp(p.alignment, 0, 2));
  edit.read_only = p.input_mode == 1;
  edit.password = p.input_mode == 2;
  // Only the low byte is passed on: 0x012A gives 0x2A.
  edit.password_char = static_cast<char>(p.password_char & 0xFF);
  edit.case_conversion = p.case_conversion;
  edit.max_bytes = std::max(0, p.max_length);
  return style;
}

int EditBoxHeight(const EditBoxProperties& p, int height) {
  if (p.multi_line) return height;
  platform::Platform& platform = platform::Current();
  // With characters 16 high and edges of 2, a stored height of 12 becomes 20 and one of 30 stays.
  return std::max(height, platform.CharacterHeight(FontOf(p.font)) + 2 * platform.EdgeThickness());
}

std::unique_ptr<Control> EditBox::Build(UnitRecord& record, platform::Handle parent, int child_id) {
  std::optional<EditBoxProperties> properties = kEditBoxTable.Decode(record.properties);
  if (!properties) return nullptr;
  platform::Platform& platform = platform::Current();
  const platform::ControlStyle style = EditBoxStyle(record, *properties);

  const platform::Rect rect{record.left, record.top, record.width,
                            EditBoxHeight(*properties, record.height)};
  const platform::Handle handle = platform.CreateControl(style, parent, child_id, rect);
  if (handle == 0) return nullptr;
  platform.SetText(handle, properties->content);
  // The properties are moved last because the style, the height and the text above still read
  // them.
  return std::unique_ptr<EditBox>(new EditBox(record, handle, std::move(*properties)));
}

void EditBox::Restyle() {
  platform().SetControlStyle(handle(), EditBoxStyle(record(), properties()));
}

bool EditBox::ClaimsKey(int key) const {
  return properties().multi_line && key == platform::key::kReturn;
}

void EditBox::FinishLoading() { platform().SetSelection(handle(), {0, 0}); }

}  // namespace window
