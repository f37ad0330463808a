// The frame on the Win32 backend inside the test process: the backend installed once per process,
// the program run in-process (up to the end of its entry and the frame's clean-up), a script run
// from the loop once the main window is on screen, every message box noted and answered, and a
// watchdog that ends a run that does not end by itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/process/program_header.h"
#include "platform/platform.h"
#include "platform/win32/windows_api.h"

#undef FindWindow  // the frame's own function of that name
#include "tests/support/sim_program.h"

namespace testing_support::win32 {

// A message box as it opened: its title and text in UTF-8.
struct BoxSeen {
  std::string title;
  std::string text;
};

class Win32Program {
 public:
  // A fresh log and no hooks for the test program.
  Win32Program();
  ~Win32Program();
  Win32Program(const Win32Program&) = delete;
  Win32Program& operator=(const Win32Program&) = delete;

  platform::Platform& platform() { return platform_; }

  // Runs the program in this process and returns its entry's result. `on_screen` runs from the
  // loop once the main window is loaded, visible and holds the focus. Every message box that
  // opens meanwhile is noted in boxes() and answered with its OK button. When the program has not
  // ended after `patience`, the test fails and the box and the main window are closed.
  int Run(std::function<void()> on_screen, const frame::ProgramHeader& header = TestHeader(),
          frame::ProgramEntry entry = &TestEntry);

  const std::vector<BoxSeen>& boxes() const { return boxes_; }
  std::chrono::milliseconds patience = std::chrono::seconds(30);

  // The native window of a unit of the main window while it is on screen, else null.
  HWND Control(std::uint32_t unit);
  HWND MainWindow();

 private:
  // The watch over one run, from the loop's timer.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void Watch();
  bool OnScreen();
  void AnswerBoxes();
  void GiveUp();

  platform::Platform& platform_;
  std::vector<BoxSeen> boxes_;
  std::vector<HWND> answered_;
  std::function<void()> on_screen_;
  std::chrono::steady_clock::time_point deadline_;
  bool given_up_ = false;
};

}  // namespace testing_support::win32
