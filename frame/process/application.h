// The frame's application record: the one piece of state of the process, built at start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/process/program_header.h"
#include "platform/types.h"

namespace frame {

struct Application {
  const ProgramHeader* header = nullptr;
  int startup_show_command = 10;  // kept from the process start; the start-up window ignores it
  bool heap_taken = false;
  std::uint32_t version = 0;
  std::uint32_t reserved = 0;
  std::uint32_t flags = 0;

  std::string program_directory;        // without a trailing '/', "/" for the root
  std::string program_file_name;        // the part after the last '/'
  std::string program_directory_slash;  // with exactly one trailing '/'
  std::uint64_t main_thread = 0;

  std::vector<Routine> exit_routines;  // registration order, no duplicates

  // The source of the event being handled; the window is 0 again when the handler returns.
  std::uint32_t event_window = 0;
  std::uint32_t event_control = 0;
  // What the handler of the event being handled answered through SetEventResult.
  bool event_has_result = false;
  std::uint32_t event_result = 0;

  // Above 0 while a run-time error is being reported or the frame is being cleaned up: no event
  // reaches a handler then.
  int terminating_count = 0;
  bool cleanup_running = false;
  bool loop_entered = false;
  bool idle_armed = false;
  int idle_count = 0;

  platform::Handle owner_window = 0;
  bool toolkit_initialized_by_frame = false;
  platform::IconHandle large_icon = 0;
  platform::IconHandle small_icon = 0;
};

// The record of this process.
Application& App();
// Starts a fresh record (process start; tests start the program more than once), with the
// frame's host for the values and no constant block yet.
void NewApplication();

}  // namespace frame
