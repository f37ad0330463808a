// The test program on any backend, driven the way a user drives it: a suite written against
// this runs on the in-memory window system (frame_tests), on Qt offscreen (frame_qt_tests) and on
// the Win32 backend under Wine (frame_win32_tests), each of which links its own MakeDriver().
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/process/program_header.h"
#include "platform/types.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"

namespace testing_support {

class ProgramDriver {
 public:
  virtual ~ProgramDriver() = default;

  // Runs the program in this process and returns its entry's result. `script` runs once the main
  // window is on screen with the focus in it; it must end the program (Esc, for instance).
  virtual int Run(std::function<void()> script, const frame::ProgramHeader& header = TestHeader(),
                  frame::ProgramEntry entry = &TestEntry) = 0;

  // Inside the script. A key press at the main window: "Tab", "Shift+Tab", "Ctrl+Tab",
  // "Alt+Tab", "Return", "Enter" (the keypad's), "Esc", "Alt+F4", "F1", "Space".
  virtual void Press(const std::string& keys) = 0;
  virtual void Click(std::uint32_t unit) = 0;
  // Typed into the control that has the focus, a key press per character.
  virtual void Type(const std::string& utf8) = 0;
  // Committed by an input method to the control that has the focus (typed, on the sim).
  virtual void Compose(const std::string& utf8) = 0;
  // The close box of the main window, as the window manager reports it.
  virtual void CloseBox() = 0;
  // The message boxes shown so far in this run.
  virtual std::size_t Boxes() = 0;

  // What is on screen: the handle of a unit of the main window (0 when it is not), the unit that
  // holds the focus (0 for none) and a control's text in UTF-8.
  platform::Handle HandleOf(std::uint32_t unit);
  std::uint32_t FocusedUnit();
  std::string TextOf(std::uint32_t unit);
};

// The driver of the backend the test binary is built for.
std::unique_ptr<ProgramDriver> MakeDriver();

// A test on whichever backend the binary has; a table's rows are as rows.h has them.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { driver_ = MakeDriver(); }
  void TearDown() override { driver_.reset(); }
  ProgramDriver& program() { return *driver_; }

 private:
  std::unique_ptr<ProgramDriver> driver_;
};

template <typename Row>
class ProgramTableTest : public ProgramTest, public ::testing::WithParamInterface<Row> {};

}  // namespace testing_support
