// What every backend's driver shares: the looks, through the frame and the platform interface.
#include "tests/support/program_driver.h"

#include "frame/windows/window_table.h"
#include "platform/common/gbk.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "window/control.h"

namespace testing_support {

// Answers questions about the running main window by looking everything up afresh on each call, so
// no answer outlives the window it came from. A unit id leads through the window table to a
// control handle, the focus goes the other way from handle to unit, and texts leave the platform
// in GBK and reach the test in UTF-8.
platform::Handle ProgramDriver::HandleOf(std::uint32_t unit) {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  frame::UnitEntry* entry = window != nullptr ? frame::FindUnit(*window, unit) : nullptr;
  return entry != nullptr && entry->control ? entry->control->handle() : 0;
}

std::uint32_t ProgramDriver::FocusedUnit() {
  const frame::UnitRef ref = frame::FindByHandle(platform::Current().GetFocus());
  return ref.unit != nullptr ? ref.unit->record.id : 0;
}

std::string ProgramDriver::TextOf(std::uint32_t unit) {
  return platform::GbkToUtf8(platform::Current().GetText(HandleOf(unit)));
}

}  // namespace testing_support
