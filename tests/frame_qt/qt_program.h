// The frame on the Qt backend inside the test process: the backend installed once per process,
// the program run in-process (up to the end of its entry and the frame's clean-up) or to the end
// of the process in a death test, and actions that run from the loop once a condition holds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/process/program_header.h"
#include "platform/platform.h"
#include "platform/qt/test_driver.h"
#include "tests/support/sim_program.h"

namespace testing_support {

class QtProgram {
 public:
  QtProgram();
  // Around each test.
  void Begin();
  void End();

  platform::Platform& platform() { return platform_; }
  platform::qt::Driver& driver() { return driver_; }

  // The program in this process; the entry's result. Every message box that opens meanwhile is
  // noted in `boxes_` and handed to `answer_box_`, which must close it (by default: OK).
  int Run(const frame::ProgramHeader& header = TestHeader(),
          frame::ProgramEntry entry = &TestEntry);

  // The same to the end of the process, for death tests (whose statement arranges what happens
  // on screen, since only the child process runs it).
  [[noreturn]] void Start(const frame::ProgramHeader& header = TestHeader(),
                          frame::ProgramEntry entry = &TestEntry);

  // Runs `action` from the loop once `ready` holds. If it does not within half a minute, the test
  // fails and the box and the window on screen are closed, so that the loop ends.
  void When(std::function<bool()> ready, std::function<void()> action, const std::string& what);
  // Once the main window is loaded, on screen, with the focus in it.
  void OnScreen(std::function<void()> action);

  // The handle of a unit of the main window while it is on screen, else 0.
  platform::Handle HandleOf(std::uint32_t unit_id);
  platform::Handle MainWindow();
  // The unit of the main window that holds the focus, else 0.
  std::uint32_t FocusedUnit();
  // The text of a control, in UTF-8.
  std::string TextOf(std::uint32_t unit_id);

  std::vector<platform::qt::BoxFacts> boxes_;
  std::function<void()> answer_box_;

 private:
  // The pending actions of one run of the program: they do nothing once it has ended.
  std::shared_ptr<bool> Session();
  void WatchBoxes();
  void GiveUp(const std::string& what);

  platform::Platform& platform_;
  platform::qt::Driver& driver_;
  std::shared_ptr<bool> session_;
};

class QtProgramTest : public ::testing::Test, public QtProgram {
 protected:
  using QtProgram::Run;  // not the test's own
  void SetUp() override { Begin(); }
  void TearDown() override { End(); }
};

// For death tests: a line on standard error, which the parent process reads.
void Note(const std::string& line);

// Standard error of a death test holds every text of `present` and none of `absent`.
::testing::Matcher<const std::string&> Shows(std::vector<std::string> present,
                                             std::vector<std::string> absent = {});

}  // namespace testing_support
