// The frame's table of window descriptions, read once at start and kept to the end, with each
// unit's resolved handler bindings and, while the window is on screen, its live controls.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "frame/process/program_header.h"
#include "platform/types.h"
#include "window/description.h"

namespace window {
class Control;
}

namespace frame {

struct ResolvedBinding {
  std::int32_t event = 0;
  Routine routine = nullptr;  // null: bound to nothing
};

struct UnitEntry {
  window::UnitRecord record;
  std::vector<ResolvedBinding> bindings;
  std::unique_ptr<window::Control> control;  // while the unit is on screen
  UnitEntry();
  UnitEntry(UnitEntry&&) noexcept;
  UnitEntry& operator=(UnitEntry&&) noexcept;
  ~UnitEntry();
};

struct WindowEntry {
  std::uint32_t id = 0;
  std::vector<UnitEntry> units;  // units[0] is the window's own unit
  bool loaded = false;           // set at the end of a load, gone with the window
  bool activated_before = false;
  platform::Handle focused = 0;           // the control of this window that last got the focus
  platform::Handle remembered_focus = 0;  // the one that had it at the last deactivation
  platform::Handle handle() const;
};

// Reads every window description of the program; false when the data cannot be read.
bool LoadWindowTable(std::span<const std::uint8_t> window_data);
// Resolves every unit's bindings through the program's offset table.
void ResolveBindings(std::span<const HandlerEntry> handlers);
void ReleaseWindowTable();

std::vector<WindowEntry>& Windows();
WindowEntry* FindWindow(std::uint32_t window_id);
// The window and unit that a platform handle belongs to.
struct UnitRef {
  WindowEntry* window = nullptr;
  UnitEntry* unit = nullptr;
};
UnitRef FindByHandle(platform::Handle handle);
UnitEntry* FindUnit(WindowEntry& window, std::uint32_t unit_id);

// Whether a loaded window still exists on screen.
bool AnyWindowLoaded();

}  // namespace frame
