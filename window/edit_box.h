// An `EditBox` on screen.
#pragma once

#include <memory>

#include "window/control.h"
#include "window/edit_box_properties.h"

namespace window {

class EditBox : public Control {
 public:
  static std::unique_ptr<EditBox> Build(UnitRecord& record, platform::Handle parent, int child_id);

  EditBoxProperties& properties() { return properties_; }
  // Applies the stored properties to the live box (the platform rebuilds it where it must).
  void ApplyStyle();

  bool Focusable() const override { return true; }
  bool ClaimsKey(int key) const override;
  void FinishLoading() override;

  // Defined in edit_box_access.cpp.
  std::optional<PropertyValue> ReadOwn(std::int32_t number) override;
  void WriteOwn(std::int32_t number, const PropertyValue& value) override;

 private:
  EditBox(UnitRecord& record, platform::Handle handle, EditBoxProperties properties)
      : Control(record, handle), properties_(std::move(properties)) {}

  EditBoxProperties properties_;
};

platform::ControlStyle EditBoxStyle(const UnitRecord& record, const EditBoxProperties& properties);

// The height a box of `height` pixels gets: a single-line box is at least one full-width
// character of its font high, plus its two edges.
int EditBoxHeight(const EditBoxProperties& properties, int height);

}  // namespace window
