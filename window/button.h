// A `Button` on screen.
#pragma once

#include <memory>

#include "window/button_properties.h"
#include "window/control.h"

namespace window {

class Button : public Control {
 public:
  static std::unique_ptr<Button> Build(UnitRecord& record, platform::Handle parent, int child_id);

  ButtonProperties& properties() { return properties_; }
  void ApplyStyle();

  bool Focusable() const override { return true; }
  bool IsDefaultButton() const override;

  std::optional<PropertyValue> ReadOwn(std::int32_t number) override;
  void WriteOwn(std::int32_t number, const PropertyValue& value) override;

 private:
  Button(UnitRecord& record, platform::Handle handle, ButtonProperties properties)
      : Control(record, handle), properties_(std::move(properties)) {}

  ButtonProperties properties_;
};

}  // namespace window
