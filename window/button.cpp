// The push button.
#include "window/button.h"

#include <algorithm>

#include "window/fonts.h"

namespace window {
namespace {

platform::ControlStyle ButtonStyle(const UnitRecord& record, const ButtonProperties& p) {
  platform::ControlStyle style;
  style.kind = platform::ControlKind::kButton;
  style.disabled = (record.flags & kFlagDisabled) != 0;
  style.tab_stop = (record.flags & kFlagTabStop) != 0;
  style.button.font = FontOf(p.font);
  style.button.horizontal =
      static_cast<platform::HorizontalAlignment>(std::clamp(p.alignment, 0, 2));
  style.button.vertical =
      static_cast<platform::VerticalAlignment>(std::clamp(p.vertical_alignment, 0, 2));
  style.button.default_button = p.button_type == 1;
  return style;
}

}  // namespace

std::unique_ptr<Button> Button::Build(UnitRecord& record, platform::Handle parent, int child_id) {
  std::optional<ButtonProperties> properties = DecodeButtonProperties(record.properties);
  if (!properties) return nullptr;
  platform::Platform& platform = platform::Current();
  const platform::Handle handle =
      platform.CreateControl(ButtonStyle(record, *properties), parent, child_id,
                             {record.left, record.top, record.width, record.height});
  if (handle == 0) return nullptr;
  platform.SetText(handle, properties->caption);
  return std::unique_ptr<Button>(new Button(record, handle, std::move(*properties)));
}

void Button::ApplyStyle() {
  platform().SetControlStyle(handle(), ButtonStyle(record(), properties_));
  platform().SetText(handle(), properties_.caption);
}

std::optional<PropertyValue> Button::ReadOwn(std::int32_t number) {
  const ButtonProperties& p = properties_;
  switch (static_cast<ButtonProperty>(number)) {
    case ButtonProperty::kPicture: return ByteString{p.picture};
    case ButtonProperty::kButtonType: return p.button_type;
    case ButtonProperty::kCaption: return Text{p.caption};
    case ButtonProperty::kAlignment: return p.alignment;
    case ButtonProperty::kVerticalAlignment: return p.vertical_alignment;
    case ButtonProperty::kFont: return ByteString{p.font};
  }
  return std::nullopt;
}

void Button::WriteOwn(std::int32_t number, const PropertyValue& value) {
  ButtonProperties& p = properties_;
  switch (static_cast<ButtonProperty>(number)) {
    case ButtonProperty::kPicture:
      // The platform's buttons show no pictures; the bytes are kept for the program.
      p.picture = StringOf(value);
      return;
    case ButtonProperty::kCaption:
      p.caption = StringOf(value);
      platform().SetText(handle(), p.caption);
      return;
    case ButtonProperty::kButtonType: p.button_type = IntegerOf(value); break;
    case ButtonProperty::kAlignment: p.alignment = IntegerOf(value); break;
    case ButtonProperty::kVerticalAlignment: p.vertical_alignment = IntegerOf(value); break;
    case ButtonProperty::kFont: p.font = StringOf(value); break;
    default: return;
  }
  platform().SetControlStyle(handle(), ButtonStyle(record(), p));
}

bool Button::IsDefaultButton() const {
  return properties_.button_type == 1 && platform().IsEnabled(handle());
}

}  // namespace window
