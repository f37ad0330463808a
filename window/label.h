// A `Label` on screen: a surface of its own that the program paints.
#pragma once

#include <memory>

#include "window/label_properties.h"
#include "window/typed_control.h"

namespace window {

// Every property is a stored value that the label paints from; a write repaints it.
class Label : public TypedControl<LabelProperties> {
 public:
  static std::unique_ptr<Control> Build(UnitRecord& record, platform::Handle parent, int child_id);

  void Paint(platform::Painter& painter, const platform::Rect& dirty) override;

 private:
  Label(UnitRecord& record, platform::Handle handle, LabelProperties properties)
      : TypedControl(record, handle, kLabelTable, std::move(properties)) {}
};

// Paints a label of `size` with these properties into the area `dirty`.
void PaintLabel(const LabelProperties& properties, platform::Size size, platform::Painter& painter,
                const platform::Rect& dirty);

}  // namespace window
