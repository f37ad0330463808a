// The window description as the frame keeps it: one record per window and one per unit, plain
// data with every text as GBK bytes. The archive reader fills it, the archive writer stores it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace window {

// Bits of UnitRecord::flags; the other bits are 0 in a well-made description.
inline constexpr std::uint32_t kFlagVisible = 1u << 0;
inline constexpr std::uint32_t kFlagDisabled = 1u << 1;
inline constexpr std::uint32_t kFlagTabStop = 1u << 2;

// The routine offset of an event that has no routine.
inline constexpr std::int32_t kNoRoutine = -1;

struct EventBinding {
  std::int32_t event = 0;
  std::int32_t offset = kNoRoutine;  // bytes from the start of the program's code

  bool operator==(const EventBinding&) const = default;
};

struct UnitRecord {
  std::uint32_t id = 0;    // the control identifier; the window's own unit has its own number
  std::uint32_t type = 0;  // kTypeWindow, kTypeEditBox, kTypeLabel, kTypeButton (control_types.h)
  std::uint32_t link = 0;  // a unit of the same type whose bindings this one uses; 0 = none
  std::string name;
  std::string comment;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t container = 0;  // 0 = the window itself
  std::vector<std::uint32_t> children;
  std::string mouse_pointer;  // the pointer bytes; four zero bytes = the standard pointer
  std::string tag;
  std::uint32_t flags = 0;
  std::int32_t tab_order = 0;
  std::vector<EventBinding> bindings;
  // The type's property record exactly as stored; empty means every property has its default.
  // Decode it with the decoder of the unit's type.
  std::string properties;

  bool operator==(const UnitRecord&) const = default;
};

struct WindowDescription {
  std::uint32_t id = 0;
  // Two words and two texts stored ahead of the units; they play no part in building the window
  // and are kept only so that a description is written back as it was read.
  std::array<std::uint32_t, 2> words{};
  std::array<std::string, 2> texts;
  std::vector<UnitRecord> units;  // units[0] is the window's own unit, then the controls

  bool operator==(const WindowDescription&) const = default;
};

}  // namespace window
