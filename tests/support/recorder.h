// A listener that records what a backend tells it, for the tests of the backends: "focus-in 260",
// in order, with key presses and paints apart, and hooks for the notifications a test acts on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

// "focus-in 260": what the listener heard, in order. Paints and key presses are kept apart.
class Recorder : public platform::Listener {
 public:
  std::vector<std::string> notes;
  std::vector<platform::KeyPress> keys;
  bool consume_keys = false;
  std::vector<platform::Handle> painted;
  std::function<void(platform::Handle, platform::Painter&, const platform::Rect&)> on_paint;
  std::function<void(platform::Handle)> on_destroying;
  std::function<void(platform::Handle)> on_destroyed;
  std::function<void(int)> on_exit_request;
  std::function<void(platform::Handle, bool)> on_activated;
  // The answer to a session's end ("session-ending" is noted each time it is asked).
  bool may_end_session = true;

  static std::string Note(const std::string& what, platform::Handle handle) {
    return what + " " + std::to_string(handle);
  }
  // The notes that mention `handle`.
  std::vector<std::string> About(platform::Handle handle) const;
  int Count(const std::string& note) const;

  bool KeyPressed(const platform::KeyPress& key) override;
  void CloseRequested(platform::Handle window) override { notes.push_back(Note("close", window)); }
  void Destroying(platform::Handle window) override;
  void Destroyed(platform::Handle window) override;
  void Activated(platform::Handle window, bool active) override;
  void FocusChanged(platform::Handle control, bool gained) override {
    notes.push_back(Note(gained ? "focus-in" : "focus-out", control));
  }
  void Moved(platform::Handle window) override { notes.push_back(Note("moved", window)); }
  void Resized(platform::Handle window) override { notes.push_back(Note("resized", window)); }
  void Clicked(platform::Handle button) override { notes.push_back(Note("clicked", button)); }
  void TextEdited(platform::Handle edit) override { notes.push_back(Note("edited", edit)); }
  void Paint(platform::Handle handle, platform::Painter& painter,
             const platform::Rect& dirty) override;
  void ExitRequested(int exit_code) override;
  bool SessionEnding() override {
    notes.push_back("session-ending");
    return may_end_session;
  }
};

}  // namespace testing_support
