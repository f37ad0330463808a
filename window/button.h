// A `Button` on screen.
#pragma once

#include <memory>

#include "window/button_properties.h"
#include "window/typed_control.h"

namespace window {

// Ties ButtonProperties and kButtonTable to a platform control through TypedControl. The private
// constructor leaves Build as the way in, so a Button starts with a handle the platform has really
// given.
class Button : public TypedControl<ButtonProperties> {
 public:
  static std::unique_ptr<Control> Build(UnitRecord& record, platform::Handle parent, int child_id);

  bool Focusable() const override { return true; }
  bool IsDefaultButton() const override;

 protected:
  void Restyle() override;

 private:
  Button(UnitRecord& record, platform::Handle handle, ButtonProperties properties)
      : TypedControl(record, handle, kButtonTable, std::move(properties)) {}
};

}  // namespace window
