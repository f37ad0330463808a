// The Qt backend under the frame, the in-process run and the waiting for conditions.
#include "tests/frame_qt/qt_program.h"

#include <chrono>
#include <cstdio>

#include "frame/process/start.h"
#include "frame/windows/window_table.h"
#include "platform/common/gbk.h"
#include "platform/qt/qt_platform.h"
#include "program/identifiers.h"
#include "window/control.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
// Runs the program on one Qt backend shared by the whole process and steers it through short
// timers. A test queues an action with When or OnScreen, then Run or Start enters the program,
// whose event loop fires the timers that check the condition and run the action. WatchBoxes polls
// in the same way to note and answer message boxes. The timers of a run share one session flag and
// do nothing once it is false, so leftovers of an ended run cannot act in the next one.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr int kPollMilliseconds = 5;

// QApplication refers to argc and argv for as long as it lives, so they have static storage.
int argc = 1;
char program_name[] = "frame_qt_tests";
char* argv[] = {program_name, nullptr};

platform::Platform& Backend() {
  static const bool installed = [] {
    platform::Install(platform::qt::CreatePlatform(argc, argv));
    platform::Current().InitializeToolkit();
    return true;
  }();
  (void)installed;
  return platform::Current();
}

// The toolkit goes before the program's exit handlers run, while all of it is still there.
class ToolkitEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { platform::Current().ShutdownToolkit(); }
};

class StderrMatcher : public ::testing::MatcherInterface<const std::string&> {
 public:
  StderrMatcher(std::vector<std::string> present, std::vector<std::string> absent)
      : present_(std::move(present)), absent_(std::move(absent)) {}
  // A plain substring search: the order of the texts in the output is not checked, and the first
  // text that breaks the rule is the one reported.
  bool MatchAndExplain(const std::string& text,
                       ::testing::MatchResultListener* listener) const override {
    for (const std::string& line : present_)
      if (text.find(line) == std::string::npos) {
        *listener << "lacks \"" << line << "\"";
        return false;
      }
    for (const std::string& line : absent_)
      if (text.find(line) != std::string::npos) {
        *listener << "has \"" << line << "\"";
        return false;
      }
    return true;
  }
  void DescribeTo(std::ostream* os) const override {
    for (const std::string& line : present_) *os << "has \"" << line << "\" ";
    for (const std::string& line : absent_) *os << "lacks \"" << line << "\" ";
  }

 private:
  std::vector<std::string> present_;
  std::vector<std::string> absent_;
};

platform::qt::Driver& Drive() {
  static platform::qt::Driver driver(Backend());
  return driver;
}

// Registered during static initialisation, before the tests run; GoogleTest owns and deletes the
// object.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

QtProgram::QtProgram() : platform_(Backend()), driver_(Drive()) {}

void QtProgram::Begin() {
  // A fresh process for each death: the toolkit has threads of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The log and the hooks live outside the fixture, so what an earlier test left there would
  // otherwise leak into this one.
  Log().clear();
  TestHooks() = {};
  answer_box_ = [this] { driver_.ClickBoxButton("OK"); };
}

void QtProgram::End() {
  // Pending timers hold a raw pointer to this object, so the flag must be false before events are
  // processed and before the object dies.
  if (session_) *session_ = false;
  session_.reset();
  driver_.ProcessEvents();
  TestHooks() = {};
}

void QtProgram::Start(const frame::ProgramHeader& header, frame::ProgramEntry entry) {
  WatchBoxes();
  // A condition that never holds turns When into a time limit: GiveUp closes the window after 30
  // seconds.
  When([] { return false; }, {}, "the program to end");
  frame::StartProgram(header, entry);
}

std::shared_ptr<bool> QtProgram::Session() {
  if (!session_) session_ = std::make_shared<bool>(true);
  return session_;
}

int QtProgram::Run(const frame::ProgramHeader& header, frame::ProgramEntry entry) {
  // Takes over the flag that an earlier OnScreen or When created, so actions queued before Run
  // belong to this run.
  const std::shared_ptr<bool> session = Session();
  boxes_.clear();
  WatchBoxes();
  // However a test goes wrong, the program does not outlive it.
  When([] { return false; }, {}, "the program to end");
  const int result = frame::RunProgram(header, entry);
  *session = false;
  // The next action queued gets a fresh flag instead of this dead one.
  session_.reset();
  driver_.ProcessEvents();
  return result;
}

void QtProgram::When(std::function<bool()> ready, std::function<void()> action,
                     const std::string& what) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  // The function is shared because each timer must be able to schedule it again: a failed check at
  // 5 ms leads to another about 5 ms later, until the action has run once or the deadline has
  // passed.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [this, alive = Session(), ready = std::move(ready), action = std::move(action), what,
           deadline, poll] {
    if (!*alive) return;
    // Checked before the deadline, so a condition that is met late still counts.
    if (ready()) {
      action();
    } else if (Clock::now() > deadline) {
      GiveUp(what);
    } else {
      driver_.After(kPollMilliseconds, [poll] { (*poll)(); });
      return;
    }
    *poll = nullptr;  // the closure no longer holds itself
  };
  driver_.After(kPollMilliseconds, [poll] { (*poll)(); });
}

void QtProgram::WatchBoxes() {
  driver_.After(kPollMilliseconds, [this, alive = Session()] {
    if (!*alive) return;
    if (const platform::qt::BoxFacts facts = driver_.Box(); facts.open) {
      // Noted before it is answered, because the answer closes the box. The next poll is set only
      // after the answer returns, so one box is not noted twice while it is being handled.
      boxes_.push_back(facts);
      answer_box_();
    }
    WatchBoxes();
  });
}

void QtProgram::GiveUp(const std::string& what) {
  ADD_FAILURE() << "waited in vain for " << what;
  // A failure recorded in the child of a death test does not reach the parent, but this line on
  // standard error does.
  Note("waited in vain for " + what);
  // Stops the other polls and box answers of this run before anything is closed.
  if (session_) *session_ = false;
  if (driver_.Box().open) driver_.CloseBoxWindow();
  if (const platform::Handle window = MainWindow(); window != 0) platform_.Destroy(window);
}

void QtProgram::OnScreen(std::function<void()> action) {
  When(
      [this] {
        frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
        // A window can be found before it is loaded or shown, and keys need a focused control to
        // go to.
        return window != nullptr && window->loaded && platform_.IsVisible(window->handle()) &&
               FocusedUnit() != 0;
      },
      std::move(action), "the main window on screen");
}

// Looked up afresh on each call, so the result turns 0 once the window is gone, and tests use that
// to see that it was destroyed.
platform::Handle QtProgram::HandleOf(std::uint32_t unit_id) {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  if (window == nullptr) return 0;
  frame::UnitEntry* unit = frame::FindUnit(*window, unit_id);
  return unit != nullptr && unit->control ? unit->control->handle() : 0;
}

platform::Handle QtProgram::MainWindow() { return HandleOf(program::kMainWindowUnit); }

std::uint32_t QtProgram::FocusedUnit() {
  const frame::UnitRef ref = frame::FindByHandle(platform_.GetFocus());
  return ref.unit != nullptr ? ref.unit->record.id : 0;
}

std::string QtProgram::TextOf(std::uint32_t unit_id) {
  return platform::GbkToUtf8(platform_.GetText(HandleOf(unit_id)));
}

void Note(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

::testing::Matcher<const std::string&> Shows(std::vector<std::string> present,
                                             std::vector<std::string> absent) {
  return ::testing::MakeMatcher(new StderrMatcher(std::move(present), std::move(absent)));
}

}  // namespace testing_support
