// A unit on screen: the window itself or one of its controls, with its decoded properties and
// its platform handle. The frame drives loading and events; a Control knows its own type.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "window/description.h"
#include "window/property_value.h"

namespace window {

class Control {
 public:
  Control(UnitRecord& record, platform::Handle handle) : record_(record), handle_(handle) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  platform::Handle handle() const { return handle_; }
  UnitRecord& record() const { return record_; }

  // Whether the keyboard focus may rest on this unit (edit boxes and buttons).
  virtual bool Focusable() const { return false; }
  // An enabled push button with the default-button style.
  virtual bool IsDefaultButton() const { return false; }
  // Keys a control type handles itself before the window's keyboard rules (a multi-line edit
  // box takes Enter).
  virtual bool ClaimsKey(int /*key*/) const { return false; }
  // The unit's own part of loading, once the window is on screen.
  virtual void FinishLoading() {}
  virtual void Paint(platform::Painter& /*painter*/, const platform::Rect& /*dirty*/) {}

  // The type's own properties (8 on) as plain values, as the type's table declares them
  // (typed_control.h). The caller has found the number in the type's list and brought a written
  // value into its range; a number the type keeps no value for reads as null and ignores a write.
  virtual std::optional<PropertyValue> ReadOwn(std::int32_t /*number*/) { return std::nullopt; }
  virtual void WriteOwn(std::int32_t /*number*/, const PropertyValue& /*value*/) {}

 protected:
  platform::Platform& platform() const { return platform::Current(); }

 private:
  UnitRecord& record_;
  platform::Handle handle_;
};

}  // namespace window
