// The Win32 backend under test, made once per test program, a listener that records what it
// hears, and a fixture that cleans up its windows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/edit_box.h"  // WindowText
#include "platform/win32/native.h"

namespace platform::win32 {

Platform& Backend();

// "focus-in 260": what the listener heard, in order; key presses and paints apart.
class Recorder : public Listener {
 public:
  std::vector<std::string> notes;
  std::vector<KeyPress> keys;
  bool consume_keys = false;
  std::function<void(Handle)> on_destroying;

  static std::string Note(const std::string& what, Handle handle) {
    return what + " " + std::to_string(handle);
  }

  bool KeyPressed(const KeyPress& key) override {
    keys.push_back(key);
    return consume_keys;
  }
  void CloseRequested(Handle window) override { notes.push_back(Note("close", window)); }
  void Destroying(Handle window) override {
    notes.push_back(Note("destroying", window));
    if (on_destroying) on_destroying(window);
  }
  void Destroyed(Handle window) override { notes.push_back(Note("destroyed", window)); }
  void Activated(Handle window, bool active) override {
    notes.push_back(Note(active ? "activated" : "deactivated", window));
  }
  void FocusChanged(Handle control, bool gained) override {
    notes.push_back(Note(gained ? "focus-in" : "focus-out", control));
  }
  void Moved(Handle window) override { notes.push_back(Note("moved", window)); }
  void Resized(Handle window) override { notes.push_back(Note("resized", window)); }
  void Clicked(Handle button) override { notes.push_back(Note("clicked", button)); }
  void TextEdited(Handle edit) override { notes.push_back(Note("edited", edit)); }
  void Paint(Handle, Painter&, const Rect&) override {}
  void ExitRequested(int exit_code) override {
    notes.push_back("exit " + std::to_string(exit_code));
  }
};

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() : platform_(Backend()) {}
  void SetUp() override { platform_.SetListener(&recorder_); }
  void TearDown() override;

  Handle MakeWindow(const Rect& outer = {100, 100, 338, 237}, const std::string& title = "");
  Handle MakeEdit(Handle parent, int max_bytes = 0);
  // Shows the window (which activates it) and its controls.
  void ShowAll(Handle window, const std::vector<Handle>& controls = {});
  // Dispatches what is waiting, as the run loop would (without its key hook).
  static void Pump();
  HWND Native(Handle handle) { return NativeWindow(platform_, handle); }

  Platform& platform_;
  Recorder recorder_;
  std::vector<Handle> windows_;
};

// GBK <-> UTF-16 for the tests' texts, through the code page the backend uses.
std::string Gbk(const std::wstring& text);

}  // namespace platform::win32
