// The window unit: frame, placement, icon and background.
#include "window/window_unit.h"

#include "window/colors.h"

namespace window {

platform::TopLevelStyle TopLevelStyleOf(const WindowProperties& p) {
  platform::TopLevelStyle style;
  style.title = p.caption;
  style.title_bar = p.border != 0 && (!p.caption.empty() || p.control_box);
  style.close_button = p.control_box;
  style.minimize_button = p.min_button;
  style.maximize_button = p.max_button;
  style.resizable = p.border == 1 || p.border == 3 || p.border == 5;
  style.tool_window = p.border == 3 || p.border == 4;
  style.topmost = p.always_on_top;
  style.taskbar_entry = p.show_in_taskbar;
  return style;
}

bool WindowUnit::Resizable() const { return TopLevelStyleOf(properties()).resizable; }

std::unique_ptr<WindowUnit> WindowUnit::Build(UnitRecord& record,
                                              const WindowPlacement& placement) {
  std::optional<WindowProperties> properties = kWindowTable.Decode(record.properties);
  if (!properties) return nullptr;
  platform::Platform& platform = platform::Current();

  platform::TopLevelStyle style = TopLevelStyleOf(*properties);
  // A window without an owner of its own is owned by the frame's hidden window when it is modal
  // or stays out of the task bar.
  style.owner = placement.owner;
  if (style.owner == 0 && (placement.modal || !properties->show_in_taskbar))
    style.owner = placement.hidden_owner;

  // The stored size is the outer size; position 1 centres it on the screen.
  platform::Rect outer{record.left, record.top, record.width, record.height};
  if (properties->position == 1) {
    const platform::Size screen = platform.ScreenSize();
    outer.left = (screen.width - record.width) / 2;
    outer.top = (screen.height - record.height) / 2;
  }
  const platform::Handle handle = platform.CreateTopLevel(style, outer);
  if (handle == 0) return nullptr;
  const platform::Rect given = platform.GetGeometry(handle);
  if (given.width != outer.width || given.height != outer.height)
    platform.SetGeometry(handle, {given.left, given.top, outer.width, outer.height});
  if (properties->icon.empty())
    platform.SetIcons(handle, placement.large_icon, placement.small_icon);
  return std::unique_ptr<WindowUnit>(new WindowUnit(record, handle, std::move(*properties)));
}

void WindowUnit::Paint(platform::Painter& painter, const platform::Rect& dirty) {
  painter.Fill(dirty,
               ResolveColor(properties().back_color, platform::SystemColorIndex::kButtonFace));
}

}  // namespace window
