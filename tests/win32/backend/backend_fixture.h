// The Win32 backend under test, made once per test program, and a fixture that records what the
// listener hears and cleans up its windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/edit_box.h"  // WindowText
#include "platform/win32/native.h"
#include "tests/support/recorder.h"

namespace platform::win32 {

Platform& Backend();

using testing_support::Recorder;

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
