// The frame's service table: the one way the program's code reaches the frame. Each entry is a
// plain function; a test may wrap one to watch how the program calls it.
#pragma once

#include <cstdint>

#include "frame/process/program_header.h"
#include "frame/values/typed_value.h"

namespace frame {

struct ServiceTable {
  void (*FrameHelp)(std::int32_t code, Routine routine);
  void (*LoadStartWindow)(std::uint32_t window_id);
  void (*RunMessageLoop)();
  std::uint64_t (*ReadProperty)(std::uint32_t window_id, std::uint32_t control_id,
                                std::int32_t property, std::int32_t element);
  void (*WriteProperty)(std::uint32_t window_id, std::uint32_t control_id, std::int32_t property,
                        std::int32_t element, std::uint32_t low, std::uint32_t high);
  TypedValue (*CallCommand)(CommandRoutine command, std::int32_t count, const TypedValue* args);
  void (*FreeMemory)(const void* address);
  // A handler's answer to its event (CloseRequested, CanClose: 0 refuses).
  void (*SetEventResult)(std::uint32_t value);
};

// Filled with the frame's own services before anything runs (constant initialisation), and
// reached inline: the program goes through it for every command call.
extern constinit ServiceTable service_table;
inline ServiceTable& Services() { return service_table; }

}  // namespace frame
