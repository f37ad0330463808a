// The recording listener.
#include "tests/support/recorder.h"

#include <algorithm>

namespace testing_support {

// Turns each notification into a short text ending in a space and a number, which is the form
// About and Count search. Where a notification has a hook, the record is made first and the hook
// runs after it, so a hook that inspects the recorder already finds its own event there.
std::vector<std::string> Recorder::About(platform::Handle handle) const {
  std::vector<std::string> about;
  // The leading space keeps handle 60 from matching "focus-in 260".
  const std::string suffix = " " + std::to_string(handle);
  for (const std::string& note : notes)
    if (note.size() > suffix.size() &&
        note.compare(note.size() - suffix.size(), suffix.size(), suffix) == 0)
      about.push_back(note);
  return about;
}

int Recorder::Count(const std::string& note) const {
  return static_cast<int>(std::count(notes.begin(), notes.end(), note));
}

bool Recorder::KeyPressed(const platform::KeyPress& key) {
  keys.push_back(key);
  // The key is recorded whichever answer goes back to the backend.
  return consume_keys;
}

void Recorder::Destroying(platform::Handle window) {
  notes.push_back(Note("destroying", window));
  if (on_destroying) on_destroying(window);
}

void Recorder::Destroyed(platform::Handle window) {
  notes.push_back(Note("destroyed", window));
  if (on_destroyed) on_destroyed(window);
}

void Recorder::Activated(platform::Handle window, bool active) {
  notes.push_back(Note(active ? "activated" : "deactivated", window));
  if (on_activated) on_activated(window, active);
}

void Recorder::Paint(platform::Handle handle, platform::Painter& painter,
                     const platform::Rect& dirty) {
  painted.push_back(handle);
  if (on_paint) on_paint(handle, painter, dirty);
}

void Recorder::ExitRequested(int exit_code) {
  // The number here is the exit code, not a handle.
  notes.push_back("exit " + std::to_string(exit_code));
  if (on_exit_request) on_exit_request(exit_code);
}

}  // namespace testing_support
