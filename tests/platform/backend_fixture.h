// The Qt backend under test, made once per test program (its QApplication lives until the
// program ends), a listener that records what it hears, and a fixture that cleans up windows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/test_driver.h"

namespace platform::qt {

// Made and initialised on first use, under whatever QT_QPA_PLATFORM says (offscreen in CTest).
Platform& Backend();
Driver& Drive();

// "focus-in 260": what the listener heard, in order. Paints and key presses are kept apart.
class Recorder : public Listener {
 public:
  std::vector<std::string> notes;
  std::vector<KeyPress> keys;
  bool consume_keys = false;
  std::vector<Handle> painted;
  std::function<void(Handle, Painter&, const Rect&)> on_paint;
  std::function<void(Handle)> on_destroying;
  std::function<void(Handle)> on_destroyed;
  std::function<void(int)> on_exit_request;
  std::function<void(Handle, bool)> on_activated;

  static std::string Note(const std::string& what, Handle handle) {
    return what + " " + std::to_string(handle);
  }
  // The notes that mention `handle`.
  std::vector<std::string> About(Handle handle) const;
  int Count(const std::string& note) const;

  bool KeyPressed(const KeyPress& key) override;
  void CloseRequested(Handle window) override { notes.push_back(Note("close", window)); }
  void Destroying(Handle window) override;
  void Destroyed(Handle window) override;
  void Activated(Handle window, bool active) override;
  void FocusChanged(Handle control, bool gained) override {
    notes.push_back(Note(gained ? "focus-in" : "focus-out", control));
  }
  void Moved(Handle window) override { notes.push_back(Note("moved", window)); }
  void Resized(Handle window) override { notes.push_back(Note("resized", window)); }
  void Clicked(Handle button) override { notes.push_back(Note("clicked", button)); }
  void TextEdited(Handle edit) override { notes.push_back(Note("edited", edit)); }
  void Paint(Handle handle, Painter& painter, const Rect& dirty) override;
  void ExitRequested(int exit_code) override;
};

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() : platform_(Backend()), driver_(Drive()) {}
  void SetUp() override { platform_.SetListener(&recorder_); }
  void TearDown() override;

  // A window of the main window's kind (fixed frame, title bar, minimise and close buttons).
  Handle MakeWindow(const Rect& outer = {100, 100, 338, 237}, const std::string& title = "");
  Handle MakeControl(ControlKind kind, Handle parent, const Rect& rect, bool disabled = false);
  Handle MakeEdit(Handle parent, const Rect& rect, int max_bytes = 0);
  // Shows the window and its controls, and lets the toolkit settle.
  void ShowAll(Handle window, const std::vector<Handle>& controls = {});

  Platform& platform_;
  Driver& driver_;
  Recorder recorder_;
  std::vector<Handle> windows_;
};

}  // namespace platform::qt
