// Finding the unit of a property access, its three failures and our own for an unknown control,
// and the numbers a type does not have.
#include "frame/windows/property_access.h"

#include <algorithm>

#include "frame/process/runtime_error.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/property_calls.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using namespace testing_support;

// One failing access and the message it must end in. `name` serves both as the printed form of the
// row and as what tells the cases apart, so it has to be distinct.
struct ErrorRow {
  friend void PrintTo(const ErrorRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  bool before_load;  // in the global initialisation, else with the window on screen
  bool write;
  std::uint32_t window_id;
  std::uint32_t control_id;
  std::int32_t property;
  const char* message;  // UTF-8
};

class PropertyAccess : public SimTest {};
class AccessFailure : public testing_support::SimTableTest<ErrorRow> {};

// The access is wrapped in a closure and run from inside `Run()`, either by the global
// initialisation hook or by the on-screen script. The checks therefore come after `Run()`, and the
// closure may hold its locals by reference because they outlive that call.
TEST_P(AccessFailure, IsARunTimeErrorWithItsText) {
  const ErrorRow& c = GetParam();
  bool returned = false;
  std::function<void()> access = [&] {
    if (c.write) {
      static const char text[] = "1";
      // The value travels as two 32-bit halves, low half first: an address of 0x00007FF612345678
      // is passed as 0x12345678 and 0x00007FF6.
      const std::uint64_t address = reinterpret_cast<std::uintptr_t>(text);
      frame::WriteProperty(c.window_id, c.control_id, c.property, -1,
                           static_cast<std::uint32_t>(address),
                           static_cast<std::uint32_t>(address >> 32));
    } else {
      frame::ReadProperty(c.window_id, c.control_id, c.property, -1);
    }
    // Reached only if the access comes back to its caller; a run-time error must not, so the flag
    // has to stay false.
    returned = true;
  };
  if (c.before_load) {
    TestHooks().global_init = access;
  } else {
    During(access);
  }
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(returned);
  // Fatal on a mismatch, because the next line indexes the first box.
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text, frame::ComposeRuntimeErrorText(Gbk(c.message).c_str(), 0));
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "exit"), 0);
}

constexpr std::uint32_t kWindow = program::kMainWindow;
constexpr const char* kNoWindow = "未载入欲访问窗口组件所在的窗口";
constexpr const char* kNoUnit = "未找到欲访问的窗口组件";
constexpr const char* kNotLive = "指定窗口尚未载入";

// The rows also fix the order of the checks. Before the load, window 0 and an unknown control
// still get their own messages, so identifiers are looked up first; property 99 on a known label
// gets the "not loaded" message, so the load state is decided before the property number.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccessFailure,
    ::testing::Values(
        ErrorRow{"unknown window, read", false, false, 0x52010099, program::编辑框1, 8, kNoWindow},
        ErrorRow{"unknown window, write", false, true, 0x52010099, program::编辑框1, 0, kNoWindow},
        ErrorRow{"window 0", true, false, 0, program::编辑框1, 0, kNoWindow},
        ErrorRow{"unknown control, read", false, false, kWindow, 0x16010099, 8, kNoUnit},
        ErrorRow{"unknown control, write of a common property", true, true, kWindow, 0x16010099, 0,
                 kNoUnit},
        // Identifiers need both their low 24 bits and bits 24 to 27.
        ErrorRow{"control 0", false, false, kWindow, 0, 0, kNoUnit},
        ErrorRow{"window's own unit by the window's number", false, false, kWindow, kWindow, 0,
                 kNoUnit},
        ErrorRow{"content before the load, read", true, false, kWindow, program::编辑框1, 8,
                 kNotLive},
        ErrorRow{"content before the load, write", true, true, kWindow, program::编辑框1, 8,
                 kNotLive},
        ErrorRow{"a number no type has, before the load", true, false, kWindow, program::标签1, 99,
                 kNotLive},
        ErrorRow{"the window's caption before the load", true, true, kWindow,
                 program::kMainWindowUnit, 8, kNotLive}),
    testing_support::RowName());

TEST_F(PropertyAccess, NumbersATypeDoesNotHaveReadAsZeroAndIgnoreWrites) {
  During([&] {
    // Both counts are taken inside the script, once the window is up, so that what building it
    // traced and allocated is not held against the accesses.
    const std::size_t trace = sim().trace.size();
    const std::size_t outstanding = sim().heap.Outstanding();
    for (std::uint32_t unit :
         {program::编辑框1, program::标签8, program::按钮1, program::kMainWindowUnit}) {
      for (std::int32_t property : {-1, -100, 29, 1000}) {
        // A nonzero value is written first, so a number that was wrongly stored would read back as
        // 5 instead of 0.
        WriteNumber(unit, property, 5);
        EXPECT_EQ(ReadRaw(unit, property), 0u) << unit << " " << property;
      }
    }
    // The window's own properties other than its caption.
    WriteNumber(program::kMainWindowUnit, 9, 0);
    EXPECT_EQ(ReadRaw(program::kMainWindowUnit, 9), 0u);
    EXPECT_EQ(ReadRaw(program::kMainWindowUnit, 22), 0u);
    // Nothing reached the window system and nothing was handed out.
    EXPECT_EQ(sim().trace.size(), trace);
    EXPECT_EQ(sim().heap.Outstanding(), outstanding);
    // Escape closes the window and lets `Run()` return 0. It is queued after the comparisons, so
    // the closing adds nothing to the counts.
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
