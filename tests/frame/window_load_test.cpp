// Loading the main window on the in-memory window system: what is created in which order, the
// stacking, what is shown, the order of the events, and bringing forward a window on screen.
#include <algorithm>

#include "frame/process/application.h"
#include "frame/windows/events.h"
#include "frame/windows/load_window.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/bound_program.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using testing_support::BoundHeader;
using testing_support::Log;
using testing_support::TestHooks;

// The twelve controls in description order.
constexpr std::uint32_t kControls[] = {program::按钮1,   program::标签8,   program::标签7,
                                       program::标签6,   program::标签5,   program::编辑框3,
                                       program::编辑框2, program::编辑框1, program::标签4,
                                       program::标签3,   program::标签2,   program::标签1};

class WindowLoad : public testing_support::SimTest {
 protected:
  // The trace lines that start with `prefix` and, when given, end with `suffix`.
  std::vector<std::string> TraceMatching(const std::string& prefix,
                                         const std::string& suffix = "") {
    // With the default empty suffix the second condition holds for every line, so the prefix alone
    // decides.
    std::vector<std::string> lines;
    for (const std::string& line : sim().trace)
      if (line.starts_with(prefix) && line.ends_with(suffix)) lines.push_back(line);
    return lines;
  }
  // Counts whole lines, not prefixes: "show #2 show" does not also count "show #2
  // show-no-activate".
  std::ptrdiff_t Traced(const std::string& line) {
    return std::count(sim().trace.begin(), sim().trace.end(), line);
  }
};

TEST_F(WindowLoad, ControlsAreCreatedHiddenInReverseOrderWithChildIdentifiersInStepsOfTen) {
  // Esc is queued before the run starts, so the program loads its window and then closes it. The
  // trace outlives the run and can be read afterwards.
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(), 0);
  const std::vector<std::string> created = TraceMatching("create-control");
  // Stops the test on a wrong count, because the loop below indexes twelve entries.
  ASSERT_EQ(created.size(), 12u);
  // Last unit first: 标签1 gets 100, 按钮1 210.
  const char* expected[] = {"Label parent=#2 id=100 8,16,224x24",
                            "Label parent=#2 id=110 16,56,60x32",
                            "Label parent=#2 id=120 16,96,60x32",
                            "Label parent=#2 id=130 16,136,60x32",
                            "EditBox parent=#2 id=140 88,56,72x25 tab-stop",
                            "EditBox parent=#2 id=150 88,96,72x25 tab-stop",
                            "EditBox parent=#2 id=160 88,136,72x25 disabled tab-stop",
                            "Label parent=#2 id=170 184,56,128x32",
                            "Label parent=#2 id=180 184,88,128x32",
                            "Label parent=#2 id=190 184,128,112x32",
                            "Label parent=#2 id=200 0,168,344x56",
                            "Button parent=#2 id=210 248,16,64x32 tab-stop"};
  // Entry i has the identifier 100 + 10 * i, so the last one, i = 11, has 210. Each expected text
  // is searched for within its trace line, so other parts of the line are not compared.
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_NE(created[i].find(expected[i]), std::string::npos) << created[i];
}

TEST_F(WindowLoad, TheWindowIsCentredWithItsOuterSizeAndTheProgramIcon) {
  platform::Rect outer;
  platform::sim::Widget window;
  // Geometry and widget are copied while the window is on screen, since the Esc queued in the same
  // step destroys it before Run returns.
  During([&] {
    // The height leaves 768 - 237 = 531 pixels, an odd number; half of it is rounded down to give
    // a top of 265.
    outer = sim().GetGeometry(HandleOf(program::kMainWindowUnit));
    window = *sim().Find(HandleOf(program::kMainWindowUnit));
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(), 0);
  // (1024 - 338) / 2 and (768 - 237) / 2 on the simulated screen.
  EXPECT_EQ(outer, (platform::Rect{343, 265, 338, 237}));
  EXPECT_EQ(window.top.title, "");
  EXPECT_TRUE(window.top.title_bar && window.top.close_button && window.top.minimize_button);
  EXPECT_FALSE(window.top.maximize_button || window.top.resizable || window.top.topmost);
  EXPECT_TRUE(window.top.taskbar_entry);
  EXPECT_EQ(window.top.owner, 0u);
}

TEST_F(WindowLoad, StackingFollowsTheDescriptionAndEveryControlIsShownWithoutActivation) {
  std::vector<platform::Handle> stacking, expected;
  During([&] {
    const platform::sim::Widget* window = sim().Find(HandleOf(program::kMainWindowUnit));
    // The child list is copied because the widget pointer is of use only while the window exists.
    stacking = window->children;
    // Handles are looked up in description order, the reverse of the order of creation, which is
    // also the order expected in the child list.
    for (std::uint32_t id : kControls) {
      expected.push_back(HandleOf(id));
      EXPECT_TRUE(sim().IsVisible(HandleOf(id))) << id;
    }
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(stacking, expected);  // 按钮1 on top
  // Each of the twelve controls is shown without activation, and the window itself is shown
  // exactly once with the plain command.
  EXPECT_EQ(TraceMatching("show #", " show-no-activate").size(), 12u);
  EXPECT_EQ(Traced("show #2 show"), 1);
}

TEST_F(WindowLoad, CreatedRunsWhenEveryUnitExistsAndBeforeTheWindowIsVisible) {
  // Both flags start at the value that fails the test, so a hook that is never called cannot pass
  // unnoticed.
  bool all_exist = false, window_visible = true;
  TestHooks().created = [&] {
    // HandleOf gives 0 for a unit without a handle. Asking for all twelve inside the handler shows
    // that Created waits for the whole window and not just for its own handle.
    all_exist = std::all_of(std::begin(kControls), std::end(kControls),
                            [&](std::uint32_t id) { return HandleOf(id) != 0; });
    window_visible = sim().IsVisible(HandleOf(program::kMainWindowUnit));
  };
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(all_exist);
  EXPECT_FALSE(window_visible);
}

TEST_F(WindowLoad, EventsAtLoadComeInTheirOrderAndTheFocusEndsInTheFirstBox) {
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(BoundHeader()), 0);
  // The entire log is compared, so an extra, missing or swapped event fails. The repeated GotFocus
  // of 编辑框1 is part of the expected sequence. At the close, both questions come before the window
  // loses activation and focus, and "exit" is last.
  const std::vector<std::string> expected = {
      "global-init", "Created window", "Moved window", "Resized window", "FirstActivated window",
      "Activated window", "GotFocus window", "GotFocus 编辑框1", "GotFocus 编辑框1",
      // Esc: the close path
      "CloseRequested window", "CanClose window", "Deactivated window", "LostFocus 编辑框1",
      "Destroying window", "exit"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(WindowLoad, LoadingAWindowOnScreenAgainCreatesNothingAndBringsItForward) {
  During([&] {
    // The trace length is the index of the next line to be written, so at(created) is the first
    // thing the repeated load does. If the load traced nothing, at() would throw.
    const std::size_t created = sim().trace.size();
    frame::LoadStartWindow(program::kMainWindow);
    EXPECT_EQ(sim().trace.at(created), "activate #2");
    // The second repeat starts from a minimized window, which has to be restored as well as
    // brought forward.
    sim().Show(HandleOf(program::kMainWindowUnit), platform::ShowCommand::kShowMinimized);
    frame::LoadStartWindow(program::kMainWindow);
    EXPECT_FALSE(sim().IsMinimized(HandleOf(program::kMainWindowUnit)));
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(), 0);
  // The totals include the first load, so one window and twelve controls mean that neither repeat
  // created anything.
  EXPECT_EQ(TraceMatching("create-top-level").size(), 1u);
  EXPECT_EQ(TraceMatching("create-control").size(), 12u);
  // One restore in all: the repeat on a window that was not minimized did not ask for one.
  EXPECT_EQ(Traced("show #2 restore"), 1);
}

TEST_F(WindowLoad, AnUnboundEventReturnsZeroAndShowsNothing) {
  // -1 differs from both expected results, so a step that never ran would show up.
  int moved = -1, clicked = -1;
  During([&] {
    // A unit id of 0 raises the event on the window itself. No handler is bound to this one, which
    // is not an error: the result is 0 and no message box appears.
    moved = frame::RaiseEvent(program::kMainWindow, 0, frame::event::kMoved);
    clicked = frame::RaiseEvent(program::kMainWindow, program::按钮1, frame::event::kClicked);
    sim().Queue(Input::Key(platform::key::kEscape));
  });
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(clicked, 1);  // bound to offset 15
  EXPECT_TRUE(sim().boxes.empty());
}

struct EventErrorRow {
  friend void PrintTo(const EventErrorRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::uint32_t window_id;
  // 0 stands for the window itself. The "unit" row pairs a known window with an unknown unit, so
  // that the second lookup is the one that fails.
  std::uint32_t control_id;
  const char* message;
};

class EventError : public testing_support::SimTableTest<EventErrorRow> {};

TEST_P(EventError, IsARunTimeError) {
  // No Esc is queued: the error itself has to end the run, with -1.
  During([&] { frame::RaiseEvent(GetParam().window_id, GetParam().control_id, 0); });
  EXPECT_EQ(Run(), -1);
  // Exactly one box is required before its text is read, as boxes[0] would be invalid on an empty
  // list.
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text, testing_support::Gbk(std::string("运行时出错!\r\n\r\n错误信息：") +
                                                      GetParam().message + "\r\n"));
  // A run-time error ends the program without the normal way out, so "exit" is never logged.
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "exit"), 0);
}

INSTANTIATE_TEST_SUITE_P(ForAnUnknown, EventError,
                         ::testing::Values(EventErrorRow{"window", 0x52010099, 0,
                                                         "未找到引发事件的窗口"},
                                           EventErrorRow{"unit", program::kMainWindow, 0x16010099,
                                                         "未找到引发事件的窗口组件"}),
                         testing_support::RowName());

}  // namespace
