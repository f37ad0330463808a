// A `Label` on screen: a surface of its own that the program paints.
#pragma once

#include <memory>

#include "window/control.h"
#include "window/label_properties.h"

namespace window {

class Label : public Control {
 public:
  static std::unique_ptr<Label> Build(UnitRecord& record, platform::Handle parent, int child_id);

  LabelProperties& properties() { return properties_; }
  void Paint(platform::Painter& painter, const platform::Rect& dirty) override;

  // Defined in label_access.cpp.
  std::optional<PropertyValue> ReadOwn(std::int32_t number) override;
  void WriteOwn(std::int32_t number, const PropertyValue& value) override;

 private:
  Label(UnitRecord& record, platform::Handle handle, LabelProperties properties)
      : Control(record, handle), properties_(std::move(properties)) {}

  LabelProperties properties_;
};

// Paints a label of `size` with these properties into the area `dirty`.
void PaintLabel(const LabelProperties& properties, platform::Size size, platform::Painter& painter,
                const platform::Rect& dirty);

}  // namespace window
