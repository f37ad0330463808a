// The push button.
#include "window/button.h"

#include <algorithm>

#include "window/fonts.h"

namespace window {
namespace {

// Builds the push button as a platform control and keeps it in step with its properties. Build
// decodes the stored properties, turns them and the record's flags into a ControlStyle, creates
// the control and hands its handle to the new Button. Restyle later sends the whole style again
// through the same ButtonStyle.
platform::ControlStyle ButtonStyle(const UnitRecord& record, const ButtonProperties& p) {
  platform::ControlStyle style;
  style.kind = platform::ControlKind::kButton;
  style.disabled = (record.flags & kFlagDisabled) != 0;
  style.tab_stop = (record.flags & kFlagTabStop) != 0;
  style.button.font = FontOf(p.font);
  // The clamp keeps the cast within the three alignments: a stored 7 becomes 2, a -1 becomes 0.
  style.button.horizontal =
      static_cast<platform::HorizontalAlignment>(std::clamp(p.alignment, 0, 2));
  style.button.vertical =
      static_cast<platform::VerticalAlignment>(std::clamp(p.vertical_alignment, 0, 2));
  style.button.default_button = p.button_type == 1;
  return style;
}

}  // namespace

std::unique_ptr<Control> Button::Build(UnitRecord& record, platform::Handle parent, int child_id) {
  std::optional<ButtonProperties> properties = kButtonTable.Decode(record.properties);
  if (!properties) return nullptr;
  platform::Platform& platform = platform::Current();
  const platform::Handle handle =
      platform.CreateControl(ButtonStyle(record, *properties), parent, child_id,
                             {record.left, record.top, record.width, record.height});
  if (handle == 0) return nullptr;
  platform.SetText(handle, properties->caption);
  // The move comes last because the style and the caption above still read the properties.
  return std::unique_ptr<Button>(new Button(record, handle, std::move(*properties)));
}

void Button::Restyle() {
  platform().SetControlStyle(handle(), ButtonStyle(record(), properties()));
}

bool Button::IsDefaultButton() const {
  // A disabled button does not count as the default, even with button_type 1.
  return properties().button_type == 1 && platform().IsEnabled(handle());
}

}  // namespace window
