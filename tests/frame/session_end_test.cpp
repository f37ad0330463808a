// The end of the user's session on the in-memory window system: the window's CanClose answers
// whether the program may end, and the question closes nothing. A handler's answer also decides
// an ordinary close.
#include <optional>

#include "frame/process/services.h"
#include "program/identifiers.h"
#include "tests/support/bound_program.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using testing_support::BoundHeader;
using testing_support::Log;
using testing_support::TestHooks;

// `event` ("CanClose window") answers `answer` whenever its handler runs.
void Answer(const std::string& event, std::uint32_t answer) {
  // The hook runs long after this function has returned, so it captures copies. Assigning it
  // replaces the previous hook: only one event has a forced answer at a time, and a second call
  // changes that answer.
  TestHooks().bound_event = [event, answer](const std::string& logged) {
    if (logged == event) frame::Services().SetEventResult(answer);
  };
}

// The whole line has to match; a line that merely contains the text does not count.
bool Traced(const std::vector<std::string>& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

struct SessionRow {
  // GoogleTest finds this overload by argument lookup and prints the row's name in place of its
  // raw bytes.
  friend void PrintTo(const SessionRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::optional<std::uint32_t> can_close;  // none: the handler answers nothing
  bool allowed;
};

class SessionEnd : public testing_support::SimTableTest<SessionRow> {};

TEST_P(SessionEnd, IsAnsweredByCanCloseWithoutClosingAnything) {
  // Without a value no hook is installed, so the handler runs and leaves the event result unset.
  if (GetParam().can_close) Answer("CanClose window", *GetParam().can_close);
  std::size_t before = 0;
  std::vector<std::string> raised;
  bool alive = false;
  // The log already holds the events of loading. This mark, taken just before the request is
  // played, lets the next step cut out what the request alone raised.
  During([&] { before = Log().size(); });
  sim().Queue(Input::EndSession());
  During([&] {
    raised.assign(Log().begin() + static_cast<std::ptrdiff_t>(before), Log().end());
    alive = sim().IsVisible(HandleOf(program::kMainWindowUnit));
    // The forced answer has to go before Esc is played. In the row that answers 0 it would refuse
    // that close as well, and the run would not end.
    TestHooks().bound_event = nullptr;
  });
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(BoundHeader()), 0);
  // CanClose is the only event: no CloseRequested comes before it, and no Destroying follows even
  // when the answer allows the end.
  EXPECT_EQ(raised, std::vector<std::string>{"CanClose window"});
  EXPECT_TRUE(alive);
  EXPECT_TRUE(
      Traced(sim().trace, GetParam().allowed ? "end-session allowed" : "end-session refused"));
}

// Only an explicit 0 refuses. A handler that sets no result counts as agreeing, and so does a
// non-zero value other than 1.
INSTANTIATE_TEST_SUITE_P(WhenTheHandler, SessionEnd,
                         ::testing::Values(SessionRow{"answers nothing", std::nullopt, true},
                                           SessionRow{"answers true", 1, true},
                                           SessionRow{"answers another non-zero value", 0xFFFFFFFF,
                                                      true},
                                           SessionRow{"answers false", 0, false}),
                         testing_support::RowName());

class SessionEndUnbound : public testing_support::SimTest {};

// Run() is used without BoundHeader here, so the answer comes from the program's own bindings.
// Comparing the whole log before and after shows that the request raised nothing that is logged.
TEST_F(SessionEndUnbound, TheCalculatorsWindowAlwaysLetsTheSessionEnd) {
  std::vector<std::string> log_before, log_after;
  During([&] { log_before = Log(); });
  sim().Queue(Input::EndSession());
  During([&] {
    log_after = Log();
    EXPECT_TRUE(sim().IsVisible(HandleOf(program::kMainWindowUnit)));
  });
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(log_after, log_before);  // no handler ran
  EXPECT_TRUE(Traced(sim().trace, "end-session allowed"));
}

struct CloseRow {
  friend void PrintTo(const CloseRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  // The event that is answered with 0 at the first Esc.
  const char* refusing;
  // The events that the refused close raises, in order, ending with the one that refused.
  std::vector<std::string> raised;
};

class RefusedClose : public testing_support::SimTableTest<CloseRow> {};

TEST_P(RefusedClose, KeepsTheWindowUntilTheHandlerAgrees) {
  Answer(GetParam().refusing, 0);
  std::size_t before = 0;
  std::vector<std::string> raised;
  bool alive = false;
  During([&] { before = Log().size(); });
  sim().Queue(Input::Key(platform::key::kEscape));
  // This step runs between the two Esc keys. It records what the refused close left behind, then
  // switches the answer to 1; without the switch the second Esc would be refused too and the
  // window would stay.
  During([&] {
    raised.assign(Log().begin() + static_cast<std::ptrdiff_t>(before), Log().end());
    alive = sim().IsVisible(HandleOf(program::kMainWindowUnit));
    Answer(GetParam().refusing, 1);
  });
  sim().Queue(Input::Key(platform::key::kEscape));
  ASSERT_EQ(Run(BoundHeader()), 0);
  EXPECT_EQ(raised, GetParam().raised);
  EXPECT_TRUE(alive);
  EXPECT_EQ(Log().back(), "exit");  // the second Esc closed it
}

// The two questions are asked in sequence. Refusing CloseRequested stops the close before CanClose
// is asked, while refusing CanClose leaves both in the log.
INSTANTIATE_TEST_SUITE_P(
    By, RefusedClose,
    ::testing::Values(
        CloseRow{"CloseRequested", "CloseRequested window", {"CloseRequested window"}},
        CloseRow{"CanClose", "CanClose window", {"CloseRequested window", "CanClose window"}}),
    testing_support::RowName());

}  // namespace
