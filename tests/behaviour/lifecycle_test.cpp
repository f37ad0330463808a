// The program's life cycle on every backend: each way of closing the window ends the program
// with 0, after the exit routine, registered twice, ran once.
#include <algorithm>

#include "frame/process/frame_help.h"
#include "tests/support/program_driver.h"

namespace {

using testing_support::Log;
using testing_support::TestHooks;

struct CloseRow {
  friend void PrintTo(const CloseRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  void (*close)(testing_support::ProgramDriver& program);
};

class Closing : public testing_support::ProgramTableTest<CloseRow> {};

void Register() {
  frame::FrameHelp(frame::help::kRegisterExitRoutine, &testing_support::ExitRoutine);
}

TEST_P(Closing, EndsWithZeroAfterTheExitRoutineRanOnce) {
  // Registered at the global initialisation and again inside the loop; the list keeps one.
  TestHooks().global_init = &Register;
  auto on_screen = [&] {
    Register();
    GetParam().close(program());
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "exit"), 1);
  EXPECT_EQ(Log().back(), "exit");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, Closing,
    ::testing::Values(
        CloseRow{"Esc", [](testing_support::ProgramDriver& p) { p.Press("Esc"); }},
        CloseRow{"Alt F4", [](testing_support::ProgramDriver& p) { p.Press("Alt+F4"); }},
        CloseRow{"the close box", [](testing_support::ProgramDriver& p) { p.CloseBox(); }}),
    testing_support::RowName());

}  // namespace
