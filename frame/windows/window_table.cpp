// The table of window descriptions.
#include "frame/windows/window_table.h"

#include "frame/values/typed_value.h"
#include "platform/platform.h"
#include "window/control.h"
#include "window/control_types.h"
#include "window/window_data_reader.h"

namespace frame {

// A window or control argument of a command is a typed value with its unit's type code.
static_assert(kTypeWindow == window::kTypeWindow && kTypeEditBox == window::kTypeEditBox &&
              kTypeLabel == window::kTypeLabel && kTypeButton == window::kTypeButton);

// Defined here, where window::Control is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete a control.
UnitEntry::UnitEntry() = default;
UnitEntry::UnitEntry(UnitEntry&&) noexcept = default;
UnitEntry& UnitEntry::operator=(UnitEntry&&) noexcept = default;
UnitEntry::~UnitEntry() = default;

platform::Handle WindowEntry::handle() const {
  // 0 means the window has not been built. A nonzero result does not prove it still exists, as the
  // control object can outlast its platform window, so callers also ask IsAlive.
  return units.empty() || !units[0].control ? 0 : units[0].control->handle();
}

std::vector<WindowEntry>& Windows() {
  static std::vector<WindowEntry> windows;
  return windows;
}

bool LoadWindowTable(std::span<const std::uint8_t> window_data) {
  auto descriptions = window::ReadWindowData(window_data);
  // The data is read completely before the old table is cleared, so a failed read leaves the
  // present table untouched.
  if (!descriptions) return false;
  std::vector<WindowEntry>& windows = Windows();
  windows.clear();
  for (window::WindowDescription& description : *descriptions) {
    // Growing the vector can move earlier entries, so this reference is used only until the next
    // window is added. Pointers into the table from before a reload are invalid.
    WindowEntry& entry = windows.emplace_back();
    entry.id = description.id;
    for (window::UnitRecord& record : description.units) {
      UnitEntry& unit = entry.units.emplace_back();
      unit.record = std::move(record);
    }
  }
  return true;
}

void ResolveBindings(std::span<const HandlerEntry> handlers) {
  for (WindowEntry& window : Windows()) {
    for (UnitEntry& unit : window.units) {
      // Starting from empty lets the bindings be resolved again without piling up duplicates.
      unit.bindings.clear();
      for (const window::EventBinding& binding : unit.record.bindings) {
        // The routine stays null unless an offset matches. The search does not stop at a match, so
        // of two handlers with the same offset the later one wins.
        ResolvedBinding resolved{binding.event, nullptr};
        // An offset names a routine only through the program's table; anything else, -1 among
        // it, binds nothing, so no description can make the frame jump elsewhere.
        for (const HandlerEntry& handler : handlers)
          if (binding.offset != window::kNoRoutine && handler.offset == binding.offset)
            resolved.routine = handler.routine;
        // Unresolved bindings are kept too, so this list matches record.bindings in number and
        // order.
        unit.bindings.push_back(resolved);
      }
    }
  }
}

void ReleaseWindowTable() { Windows().clear(); }

WindowEntry* FindWindow(std::uint32_t window_id) {
  // A linear search in description order; with duplicate identifiers the first window is found.
  for (WindowEntry& window : Windows())
    if (window.id == window_id) return &window;
  return nullptr;
}

UnitEntry* FindUnit(WindowEntry& window, std::uint32_t unit_id) {
  for (UnitEntry& unit : window.units)
    if (unit.record.id == unit_id) return &unit;
  return nullptr;
}

UnitRef FindByHandle(platform::Handle handle) {
  // 0 stands for no handle, for instance when nothing has the focus, and must not match a control
  // whose own handle is 0.
  if (handle == 0) return {};
  for (WindowEntry& window : Windows())
    for (UnitEntry& unit : window.units)
      if (unit.control && unit.control->handle() == handle) return {&window, &unit};
  return {};
}

bool AnyWindowLoaded() {
  // Both tests are needed: the flag alone may describe a window already destroyed, and a window
  // still inside LoadWindow has a live handle but is not yet flagged.
  platform::Platform& platform = platform::Current();
  for (const WindowEntry& window : Windows())
    if (window.loaded && platform.IsAlive(window.handle())) return true;
  return false;
}

}  // namespace frame
