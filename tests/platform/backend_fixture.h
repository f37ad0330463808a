// The Qt backend under test, made once per test program (its QApplication lives until the
// program ends), and a fixture that records what the listener hears and cleans up windows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/test_driver.h"
#include "tests/support/recorder.h"

namespace platform::qt {

// Made and initialised on first use, under whatever QT_QPA_PLATFORM says (offscreen in CTest).
Platform& Backend();
Driver& Drive();

using testing_support::Recorder;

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
