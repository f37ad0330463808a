// The window's own unit: a top-level window with the frame, placement and keyboard behaviour
// its properties give.
#pragma once

#include <memory>

#include "window/typed_control.h"
#include "window/window_properties.h"

namespace window {

// What the frame decides about a window's place: its owner and its icons.
struct WindowPlacement {
  platform::Handle owner = 0;         // given by the caller, 0 for none
  platform::Handle hidden_owner = 0;  // the frame's owner window, 0 where there is none
  bool modal = false;
  platform::IconHandle large_icon = 0;
  platform::IconHandle small_icon = 0;
};

class WindowUnit : public TypedControl<WindowProperties> {
 public:
  static std::unique_ptr<WindowUnit> Build(UnitRecord& record, const WindowPlacement& placement);

  // Borders 1, 3 and 5 let the user resize the window.
  bool Resizable() const;
  void Paint(platform::Painter& painter, const platform::Rect& dirty) override;

 private:
  WindowUnit(UnitRecord& record, platform::Handle handle, WindowProperties properties)
      : TypedControl(record, handle, kWindowTable, std::move(properties)) {}
};

// The frame a window's properties ask for.
platform::TopLevelStyle TopLevelStyleOf(const WindowProperties& properties);

}  // namespace window
