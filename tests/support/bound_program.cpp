// The fully bound test program.
#include "tests/support/bound_program.h"

#include <array>
#include <map>
#include <string>

#include "frame/process/application.h"
#include "program/identifiers.h"
#include "program/main_window_tables.h"
#include "tests/support/sim_program.h"
#include "window/control_types.h"
#include "window/window_data_writer.h"

namespace testing_support {
namespace {

// The two ranges must not meet, because EventName tells them apart by size alone: window offsets
// run from 92 (event -8) to 112 (event 12), control offsets from 192 to 200.
constexpr std::int32_t kWindowBase = 100;   // window event e is bound to offset 100 + e
constexpr std::int32_t kControlBase = 200;  // control event e to offset 200 + e

constexpr std::array<std::int32_t, 11> kWindowEvents = {0, 1, 2, 3, 4, 5, 6, 8, 12, -7, -8};
constexpr std::array<std::int32_t, 3> kControlEvents = {0, -7, -8};

std::string UnitName(std::uint32_t id) {
  static const std::map<std::uint32_t, std::string> names = {{program::kMainWindowUnit, "window"},
                                                             {program::编辑框1, "编辑框1"},
                                                             {program::编辑框2, "编辑框2"},
                                                             {program::编辑框3, "编辑框3"},
                                                             {program::按钮1, "按钮1"}};
  auto it = names.find(id);
  return it == names.end() ? std::to_string(id) : it->second;
}

std::string EventName(std::int32_t offset, std::uint32_t unit) {
  // Offsets from 190 up count as control events, which leaves room below 200 for the negative
  // ones: 193 - 200 and 93 - 100 both give -7, GotFocus.
  switch (offset - (offset >= kControlBase - 10 ? kControlBase : kWindowBase)) {
    case 0:
      // Event 0 is the one number whose name depends on the sender: offset 100 is Created, while
      // 200 is Clicked for the button and ContentChanged for the edit boxes.
      if (offset < kControlBase - 10) return "Created";
      return unit == program::按钮1 ? "Clicked" : "ContentChanged";
    case 1:
      return "CanClose";
    case 2:
      return "Destroying";
    case 3:
      return "Moved";
    case 4:
      return "Resized";
    case 5:
      return "Activated";
    case 6:
      return "Deactivated";
    case 8:
      return "FirstActivated";
    case 12:
      return "CloseRequested";
    case -7:
      return "GotFocus";
    case -8:
      return "LostFocus";
    default:
      return "?";
  }
}

// A handler takes no arguments, so its offset is a template parameter and the unit is read from
// the application's state at the moment of the call.
template <std::int32_t kOffset>
void Record() {
  const std::uint32_t unit = frame::App().event_control;
  Log().push_back(EventName(kOffset, unit) + " " + UnitName(unit));
  // The entry is in the log before the hook runs, so events that the hook sets off are logged
  // after it.
  if (TestHooks().bound_event) TestHooks().bound_event(Log().back());
}

// Every offset that BoundBlock hands out needs an entry here; a new number in kWindowEvents or
// kControlEvents needs its Record instantiation too.
constexpr frame::HandlerEntry kHandlers[] = {
    {100, &Record<100>}, {101, &Record<101>}, {102, &Record<102>}, {103, &Record<103>},
    {104, &Record<104>}, {105, &Record<105>}, {106, &Record<106>}, {108, &Record<108>},
    {112, &Record<112>}, {93, &Record<93>},   {92, &Record<92>},   {200, &Record<200>},
    {193, &Record<193>}, {192, &Record<192>}};

std::vector<std::uint8_t> BoundBlock() {
  window::WindowDescription description = program::MainWindowDescription();
  for (window::UnitRecord& unit : description.units) {
    // The description's own bindings are dropped for every unit, so types not handled below end up
    // with none.
    unit.bindings.clear();
    if (unit.type == window::kTypeWindow) {
      for (std::int32_t e : kWindowEvents) unit.bindings.push_back({e, kWindowBase + e});
    } else if (unit.type == window::kTypeEditBox || unit.type == window::kTypeButton) {
      for (std::int32_t e : kControlEvents) unit.bindings.push_back({e, kControlBase + e});
    }
  }
  return window::WriteWindowData(std::span(&description, 1));
}

}  // namespace

const frame::ProgramHeader& BoundHeader() {
  // The header points into this block, so the block must be initialised first and, like the
  // header, live until the program ends.
  static const std::vector<std::uint8_t> block = BoundBlock();
  static const frame::ProgramHeader header = [] {
    frame::ProgramHeader h = TestHeader();
    h.handlers = kHandlers;
    h.window_data = block.data();
    h.window_size = static_cast<std::uint32_t>(block.size());
    return h;
  }();
  return header;
}

}  // namespace testing_support
