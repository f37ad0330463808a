// The run loop: a quit before the loop, idle work while it is armed and nothing waits, posted
// events dispatched and re-arming idle work, and exit requests from another thread.
#include <atomic>
#include <thread>

#include "tests/conformance/counting_client.h"
#include "tests/conformance/fixture.h"
#include "tests/support/target_limits.h"

namespace conformance {
namespace {

using platform::EventKind;

using RunLoop = Fixture;

TEST_F(RunLoop, AQuitBeforeTheLoopEndsItAtOnceWithItsCode) {
  CountingClient client(1);
  platform_.PostQuit(5);
  EXPECT_EQ(platform_.RunLoop(client), 5);
  EXPECT_EQ(client.idle_runs, 0);
}

TEST_F(RunLoop, IdleWorkRunsWhileArmedAndNothingWaits) {
  CountingClient client(3);
  client.on_disarm = [&] { platform_.PostQuit(0); };
  EXPECT_EQ(platform_.RunLoop(client), 0);
  EXPECT_EQ(client.idle_runs, 3);
  EXPECT_EQ(client.Count(EventKind::kOther), 0);  // nothing came: nothing was dispatched
}

TEST_F(RunLoop, APostedEventIsDispatchedAndRearmsIdleWork) {
  CountingClient client(2);
  int idle_at_event = -1;
  driver_.Post([&] { idle_at_event = client.idle_runs; });
  // Idle work that runs out after the event has been dispatched ends the loop.
  client.on_disarm = [&] {
    if (idle_at_event >= 0) platform_.PostQuit(3);
  };
  EXPECT_EQ(platform_.RunLoop(client), 3);
  ASSERT_GE(idle_at_event, 0);
  EXPECT_GE(client.Count(EventKind::kOther), 1);
  EXPECT_GE(client.idle_runs - idle_at_event, 2);  // two passes more after the event
}

TEST_F(RunLoop, AnExitRequestFromAnotherThreadIsTakenOnTheMainThread) {
  BMI_REQUIRE_THREADS();
  const Handle owner = platform_.CreateOwnerWindow();
  windows_.push_back(owner);
  const std::uint64_t main_thread = platform_.CurrentThreadId();
  std::uint64_t heard_on = 0;
  recorder_.on_exit_request = [&](int code) {
    heard_on = platform_.CurrentThreadId();
    platform_.PostQuit(code);
  };
  std::atomic<bool> returned{false};
  std::thread sender([&] {
    platform_.SendExitRequest(owner, 7);
    returned = true;
  });
  CountingClient client(1);
  EXPECT_EQ(platform_.RunLoop(client), 7);
  sender.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(heard_on, main_thread);
  EXPECT_EQ(recorder_.notes, (std::vector<std::string>{"exit 7"}));

  // On the main thread it is heard at once; to a dead owner it goes nowhere, without waiting.
  recorder_.on_exit_request = nullptr;
  platform_.SendExitRequest(owner, 8);
  EXPECT_EQ(recorder_.notes.back(), "exit 8");
  platform_.Destroy(owner);
  std::thread late([&] { platform_.SendExitRequest(owner, 9); });
  late.join();
  EXPECT_EQ(recorder_.Count("exit 9"), 0);
}

}  // namespace
}  // namespace conformance
