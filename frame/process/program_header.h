// The record through which the program describes itself to the frame, and the routines it
// supplies. Handler offsets of the window description are resolved through `handlers`, which
// stands where a code address would: an offset not in it binds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/types.h"

namespace frame {

using Routine = void (*)();
using ProgramEntry = int (*)();

struct HandlerEntry {
  std::int32_t offset;
  Routine routine;
};

// A supplier of control types; the frame registers it at start and tells it of the end.
struct ControlLibrary {
  const char* name;
  void (*program_ending)();
};

struct ProgramHeader {
  std::uint32_t version;  // non-zero: the show-state rule and the hidden owner window
  std::uint32_t reserved;
  std::uint32_t flags;                     // kept by the frame, used by nothing here
  std::span<const HandlerEntry> handlers;  // the code: handler offset -> routine
  const unsigned char* constant_data;
  std::uint32_t constant_size;
  const unsigned char* window_data;
  std::uint32_t window_size;  // 0: the program has no windows
  std::span<const ControlLibrary> control_libraries;
  std::uint32_t external_routine_count;
  // The program's icon resource "DEFAULT_ICON": its images, the frame takes the 32 and 16 px ones.
  std::span<const platform::IconImage> default_icon;
};

}  // namespace frame
