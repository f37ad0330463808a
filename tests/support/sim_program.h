// A test program on the in-memory window system: the main window's description, handlers that
// record what ran, and a way to start the whole program and get its exit code back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/process/program_header.h"
#include "platform/sim/sim_platform.h"

namespace testing_support {

// What the test program's routines did, in order ("created", "clicked", "exit").
std::vector<std::string>& Log();

// Routines a test can replace; each still logs its name first.
struct Hooks {
  std::function<void()> created;
  std::function<void()> clicked;
  std::function<void()> global_init;
  // BoundHeader()'s routines call this with what they logged ("ContentChanged 编辑框1").
  std::function<void(const std::string&)> bound_event;
};
Hooks& TestHooks();

// The exit routine of the test program (logs "exit").
void ExitRoutine();

// A GBK text written in UTF-8 in the test's source.
std::string Gbk(std::string_view utf8);

// The header of the test program: the main window's description, offsets 0 and 15 bound to the
// created and clicked routines.
const frame::ProgramHeader& TestHeader();
// The entry of the test program, in the order of the real one.
int TestEntry();

// A fresh in-memory window system for one test, the frame's host of the values on it, an empty
// log and no hooks; and its end.
platform::sim::SimPlatform& InstallSim();
void UninstallSim();
// Starts the program on the installed sim and returns its exit code.
int RunOnSim(const frame::ProgramHeader& header, frame::ProgramEntry entry);

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  platform::sim::SimPlatform& sim() { return *sim_; }

  // Starts the program and returns its exit code.
  int Run(const frame::ProgramHeader& header = TestHeader(),
          frame::ProgramEntry entry = &TestEntry);

  // The handle of a unit of the main window while it is on screen, 0 otherwise.
  platform::Handle HandleOf(std::uint32_t unit_id);
  // Queues `call` to run inside the loop.
  void During(std::function<void()> call);

  platform::sim::SimPlatform* sim_ = nullptr;
};

// A table of cases on the sim, one run of the program per row (rows.h).
template <typename Row>
class SimTableTest : public SimTest, public ::testing::WithParamInterface<Row> {};

}  // namespace testing_support
