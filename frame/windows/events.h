// Events: what a window or control raises, and how an event finds the routine bound to it.
#pragma once

#include <array>
#include <cstdint>

#include "frame/process/program_header.h"

namespace frame {

// Event numbers of the window unit; negative numbers are common to every unit.
namespace event {
inline constexpr std::int32_t kCreated = 0;
inline constexpr std::int32_t kCanClose = 1;
inline constexpr std::int32_t kDestroying = 2;
inline constexpr std::int32_t kMoved = 3;
inline constexpr std::int32_t kResized = 4;
inline constexpr std::int32_t kActivated = 5;
inline constexpr std::int32_t kDeactivated = 6;
inline constexpr std::int32_t kFirstActivated = 8;
inline constexpr std::int32_t kCloseRequested = 12;
inline constexpr std::int32_t kGotFocus = -7;
inline constexpr std::int32_t kLostFocus = -8;
// Of the controls.
inline constexpr std::int32_t kClicked = 0;         // Button
inline constexpr std::int32_t kContentChanged = 0;  // EditBox
}  // namespace event

struct EventRecord {
  std::uint32_t window_id = 0;
  std::uint32_t control_id = 0;  // 0: the window's own unit
  std::int32_t event = 0;
  std::uint32_t argument_count = 0;
  std::array<std::uint32_t, 5> arguments{};
  bool has_result = false;
  std::uint32_t result = 0;
};

// The routine bound to the event, or null. Unknown windows and units and invalid unit types are
// run-time errors; an unbound event is not.
Routine FindEventHandler(std::uint32_t window_id, std::uint32_t control_id, std::int32_t event);

// A handler's answer to the event it handles; the event's record carries it back to whoever raised
// it (CloseRequested and CanClose: 0 refuses). Outside a handler it has no effect.
void SetEventResult(std::uint32_t value);

// Runs the bound routine; 1 if one ran, else 0.
int RaiseEvent(EventRecord& record);
int RaiseEvent(std::uint32_t window_id, std::uint32_t control_id, std::int32_t event);

}  // namespace frame
