// What the values and the commands need of the process they run in: a heap, the end of the
// program when the heap refuses a block, and the message box with the window that owns it. A
// running frame installs its own (frame/process/value_host.h); without one, blocks come from the
// C library, a refusal aborts, and no box can be shown.
#pragma once

#include <cstddef>
#include <cstdint>

namespace frame {

struct ValueHost {
  // A block of `size` bytes, or null when the heap refuses one.
  void* (*allocate)(std::size_t size);
  void (*release)(void* block);
  // The heap refused a block of `size` bytes: the program ends here; it does not return.
  void (*refused)(std::size_t size);
  // The window system's handle of a loaded window that is still on screen, else 0.
  std::uint32_t (*window_handle)(std::uint32_t window_id);
  // A modal box; the desktop's answer (1 OK to 7 No), 0 when no box could be shown.
  int (*show_message_box)(std::uint32_t owner, const char* text, const char* caption,
                          std::uint32_t flags);
};

void InstallValueHost(const ValueHost& host);

// Read on every block handed out, so it is a plain load, not a call.
extern constinit ValueHost current_value_host;
inline const ValueHost& Host() { return current_value_host; }

}  // namespace frame
