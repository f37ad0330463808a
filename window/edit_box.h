// An `EditBox` on screen.
#pragma once

#include <memory>

#include "window/edit_box_properties.h"
#include "window/typed_control.h"

namespace window {

class EditBox : public TypedControl<EditBoxProperties> {
 public:
  static std::unique_ptr<Control> Build(UnitRecord& record, platform::Handle parent, int child_id);

  bool Focusable() const override { return true; }
  bool ClaimsKey(int key) const override;
  void FinishLoading() override;

 protected:
  // Applies the stored properties to the live box (the platform rebuilds it where it must).
  void Restyle() override;
  // The text, the selection and the font; defined in edit_box_access.cpp.
  std::optional<PropertyValue> ReadSpecial(const PropertyRow<EditBoxProperties>& row) override;
  void WriteSpecial(const PropertyRow<EditBoxProperties>& row, const PropertyValue& value) override;

 private:
  EditBox(UnitRecord& record, platform::Handle handle, EditBoxProperties properties)
      : TypedControl(record, handle, kEditBoxTable, std::move(properties)) {}
};

platform::ControlStyle EditBoxStyle(const UnitRecord& record, const EditBoxProperties& properties);

// The height a box of `height` pixels gets: a single-line box is at least one full-width
// character of its font high, plus its two edges.
int EditBoxHeight(const EditBoxProperties& properties, int height);

}  // namespace window
