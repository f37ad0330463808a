// The one fixture of the conformance suite: the backend of this test program with a recording
// listener, the windows a test made destroyed after it, and the makers of windows and controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/conformance/driver.h"
#include "tests/support/recorder.h"

namespace conformance {

using testing_support::Recorder;

class Fixture : public ::testing::Test {
 protected:
  Fixture() : platform_(TheDriver().Backend()), driver_(TheDriver()) {}
  void SetUp() override { platform_.SetListener(&recorder_); }
  void TearDown() override;

  // A window of the main window's kind (fixed frame, title bar, minimise and close buttons);
  // `title` is GBK.
  Handle MakeWindow(const platform::Rect& outer = {100, 100, 338, 237},
                    const std::string& title = "");
  Handle MakeControl(platform::ControlKind kind, Handle parent, const platform::Rect& rect,
                     bool disabled = false);
  Handle MakeEdit(Handle parent, const platform::Rect& rect, int max_bytes = 0);
  // Shows the controls without activation, then the window (which activates it), and settles.
  void ShowAll(Handle window, const std::vector<Handle>& controls = {});
  // A window with an edit box and a button, all shown, the focus in the box.
  struct EditAndButton {
    Handle window = 0, edit = 0, button = 0;
  };
  EditAndButton MakeEditAndButton();
  std::string Note(const char* what, Handle handle) const { return Recorder::Note(what, handle); }

  platform::Platform& platform_;
  Driver& driver_;
  Recorder recorder_;
  std::vector<Handle> windows_;
};

// The GBK form of a UTF-8 text the tests write (which has one), and back.
std::string Gbk(const std::string& utf8);
std::string Utf8(const std::string& gbk);

}  // namespace conformance
