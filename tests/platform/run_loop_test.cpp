// The Qt run loop beyond the conformance suite: the idle machinery's own timers, events the
// window system queues for our windows, and the kinds of what was dispatched.
#include "tests/conformance/counting_client.h"
#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

using conformance::CountingClient;

using RunLoopTest = QtFixture;

TEST_F(RunLoopTest, TheIdleTimersAreNoneOfTheClientsBusiness) {
  CountingClient client(3);
  qt_.After(100, [this] { platform_.PostQuit(0); });
  EXPECT_EQ(platform_.RunLoop(client), 0);
  EXPECT_EQ(client.idle_runs, 3);
  // The idle machinery's own timer events are none of the client's business.
  EXPECT_EQ(client.Count(EventKind::kOther), 0);
}

TEST_F(RunLoopTest, EventsToOurWindowsAreDispatchedAndRearmIdleWork) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {10, 10, 72, 25});
  ShowAll(window, {edit});
  platform_.SetFocus(edit);
  qt_.ProcessEvents(20);
  CountingClient client(2);
  int idle_before_key = -1;
  qt_.After(30, [&] {
    idle_before_key = client.idle_runs;
    qt_.PostKey(edit, "1");
  });
  qt_.After(80, [&] { platform_.PostQuit(3); });
  EXPECT_EQ(platform_.RunLoop(client), 3);
  EXPECT_GE(client.Count(EventKind::kOther), 2);  // the press and the release
  EXPECT_EQ(idle_before_key, 2);
  EXPECT_GE(client.idle_runs, 4);  // and at least two passes more after the key
  EXPECT_EQ(platform_.GetText(edit), "1");
}

TEST_F(RunLoopTest, PaintingCaretBlinkAndStillMouseAreTold) {
  const Handle window = MakeWindow();
  const Handle label = MakeControl(ControlKind::kLabel, window, {10, 60, 100, 20});
  const Handle edit = MakeEdit(window, {10, 10, 72, 25});
  ShowAll(window, {label, edit});
  platform_.SetFocus(edit);
  qt_.ProcessEvents(20);
  CountingClient client(1);
  qt_.After(20, [&] { platform_.Invalidate(label); });
  qt_.After(40, [&] {
    qt_.PostMouseMove(label, 5, 5);
    qt_.PostMouseMove(label, 5, 5);
  });
  // The caret blinks every half second or so.
  qt_.After(1300, [&] { platform_.PostQuit(0); });
  platform_.RunLoop(client);
  EXPECT_GE(client.Count(EventKind::kPaint), 1);
  EXPECT_GE(client.Count(EventKind::kMouseMoveSamePoint), 1);
  EXPECT_GE(client.Count(EventKind::kCaretBlink), 1);
}

}  // namespace
}  // namespace platform::qt
