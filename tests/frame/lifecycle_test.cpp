// The program's life cycle on the in-memory window system: start, the loop and its quit, the
// run-time error path, directories, idle work and exit requests. The ways of closing the window
// are in tests/behaviour/lifecycle_test.cpp, on every backend.
#include <algorithm>
#include <thread>

#include "frame/process/application.h"
#include "frame/process/floating_point.h"
#include "frame/process/frame_help.h"
#include "frame/process/message_loop.h"
#include "frame/process/runtime_error.h"
#include "frame/process/shutdown.h"
#include "frame/windows/load_window.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/rows.h"
#include "tests/support/sim_program.h"
#include "tests/support/target_limits.h"

namespace {

using platform::sim::BoxAnswer;
using platform::sim::Input;
using testing_support::Gbk;
using testing_support::Log;
using testing_support::TestHooks;

// Two records are checked here: Log() holds what the program's own handlers and exit routine
// wrote, sim().trace what the window system did. Count matches a whole log entry.
class LifeCycle : public testing_support::SimTest {
 protected:
  std::ptrdiff_t Count(const std::string& entry) {
    return std::count(Log().begin(), Log().end(), entry);
  }
  // rfind with start 0 can match only at the front of a line, so "post-quit" finds "post-quit 0"
  // but not a line that has the word further on.
  bool Traced(const std::string& prefix) {
    return std::any_of(sim().trace.begin(), sim().trace.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }
};

TEST_F(LifeCycle, TheLastWindowsEndPostsTheQuitThatEndsTheLoop) {
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(Traced("post-quit 0"));
  EXPECT_EQ(Log().back(), "exit");
}

TEST_F(LifeCycle, GlobalInitialisationRunsOnceBeforeAnyWindowExists) {
  // Starts as true so that a hook that never ran fails the test, too.
  bool window_existed = true;
  TestHooks().global_init = [&] {
    window_existed = !sim().TopLevels().empty() && HandleOf(program::kMainWindowUnit) != 0;
  };
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(window_existed);
  EXPECT_EQ(Count("global-init"), 1);
}

TEST_F(LifeCycle, AWindowDestroyedByItsCreatedHandlerIsNeverShownAndTheLoopReturnsAtOnce) {
  TestHooks().created = [&] { platform::Current().Destroy(HandleOf(program::kMainWindowUnit)); };
  EXPECT_EQ(Run(), 0);  // no scripted input: the loop must not wait for any
  EXPECT_EQ(Count("exit"), 1);
  EXPECT_FALSE(Traced("post-quit"));
  EXPECT_FALSE(Traced("run-loop"));
  // The size test keeps the unsigned size() - 5 from wrapping round on short lines. Only lines
  // that end in " show" count; a show line with more text after it passes.
  for (const std::string& line : sim().trace)  // controls show without activation, never the window
    EXPECT_FALSE(line.size() > 5 && line.compare(line.size() - 5, 5, " show") == 0) << line;
}

TEST_F(LifeCycle, TheLoopReturnsAtOnceWhenNoWindowLives) {
  // Starts the frame and registers the exit routine but loads no window, so the log must hold that
  // routine's entry and nothing else.
  auto entry = [] {
    frame::FrameHelp(frame::help::kInitProgram);
    frame::FrameHelp(frame::help::kRegisterExitRoutine, &testing_support::ExitRoutine);
    frame::RunMessageLoop();
    return 0;
  };
  EXPECT_EQ(Run(testing_support::TestHeader(), entry), 0);
  EXPECT_EQ(Log(), std::vector<std::string>{"exit"});
}

TEST_F(LifeCycle, ARunTimeErrorShowsOneBoxRunsNoExitRoutineAndEndsWithMinusOne) {
  auto entry = [] {
    frame::FrameHelp(frame::help::kInitProgram);
    frame::FrameHelp(frame::help::kRegisterExitRoutine, &testing_support::ExitRoutine);
    // The error ends the run inside this call: Run gives -1, not the 0 returned below, and the
    // exit routine stays uncalled although it is already registered.
    frame::LoadStartWindow(0x52010002);  // no such window
    frame::RunMessageLoop();
    return 0;
  };
  EXPECT_EQ(Run(testing_support::TestHeader(), entry), -1);
  // An ASSERT, because the lines below index boxes[0].
  ASSERT_EQ(sim().boxes.size(), 1u);
  EXPECT_EQ(sim().boxes[0].text, Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"));
  EXPECT_EQ(sim().boxes[0].caption, Gbk("错误"));
  EXPECT_EQ(sim().boxes[0].flags, platform::box::kIconError);
  EXPECT_EQ(sim().boxes[0].owner, 0u);
  EXPECT_TRUE(sim().boxes[0].disabled.empty());  // not task-modal
  EXPECT_EQ(Count("exit"), 0);
}

TEST_F(LifeCycle, NoEventReachesAHandlerWhileTheErrorBoxIsOpen) {
  During([&] {
    BoxAnswer answer;
    answer.while_open = {Input::Click(HandleOf(program::按钮1)),
                         Input::Key(platform::key::kEscape)};
    // The answer has to be in place before the error is reported, since the box opens within that
    // call and takes its while_open inputs there.
    sim().AnswerNextBox(answer);
    frame::ReportRuntimeError("boom");
  });
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(Traced("click #"));  // the click was delivered ...
  EXPECT_EQ(Count("clicked"), 0);  // ... and started nothing
  EXPECT_EQ(Count("exit"), 0);
}

struct DirectoryRow {
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
  // raw bytes.
  friend void PrintTo(const DirectoryRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  const char* file;
  const char* directory;
  const char* file_name;
};

class ProgramDirectory : public testing_support::SimTableTest<DirectoryRow> {};

TEST_P(ProgramDirectory, BecomesTheCurrentDirectory) {
  const DirectoryRow& row = GetParam();
  sim().program_file_name = row.file;
  // A directory that no row expects, so the last check passes only if the start really changed it.
  sim().current_directory = "/home/somebody/elsewhere";
  std::string seen_directory, seen_file;
  // Read inside the created handler: both values must be set by the time the first window's
  // handler runs, not merely by the end.
  TestHooks().created = [&] {
    seen_directory = frame::App().program_directory;
    seen_file = frame::App().program_file_name;
  };
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(seen_directory, row.directory);
  EXPECT_EQ(seen_file, row.file_name);
  EXPECT_EQ(sim().current_directory, row.directory);
}

// The root row keeps its slash: "/bmi" gives "/", not an empty directory. In the GBK row the slash
// after \xF2 also ends the hex escape; a hex digit directly behind it would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    OfTheProgramFile, ProgramDirectory,
    ::testing::Values(DirectoryRow{"in a directory", "/opt/bmi/bmi", "/opt/bmi", "bmi"},
                      DirectoryRow{"in the root directory", "/bmi", "/", "bmi"},
                      DirectoryRow{"under a GBK name", "/usr/lib/\xB3\xCC\xD0\xF2/bmi",  // 程序
                                   "/usr/lib/\xB3\xCC\xD0\xF2", "bmi"}),
    testing_support::RowName());

TEST_F(LifeCycle, HandlersRunWithTheResetFloatingPointUnit) {
#if defined(__i386__) || defined(__x86_64__)
  // Zero is not the expected word, so a handler that never ran is noticed. 0x037F is what the x87
  // instruction FNINIT loads.
  std::uint16_t word = 0;
  TestHooks().created = [&] { word = frame::FloatingPointControlWord(); };
  sim().Queue(Input::Key(platform::key::kEscape));
  Run();
  EXPECT_EQ(word, 0x037F);
#else
  GTEST_SKIP() << "no x87 unit";
#endif
}

TEST_F(LifeCycle, IdleWorkIsReArmedByEveryEventButPaintingAndRepeatedMouseMoves) {
  std::vector<std::string> marks;
  auto mark = [&](const char* name) {
    // The input runs later, inside Run, when mark has returned: name is captured by value, while
    // marks outlives the run and is captured by reference.
    return Input::Call([&marks, name, this] {
      marks.push_back(name);
      sim().trace.push_back(std::string("mark ") + name);
    });
  };
  sim().Queue(mark("a"));
  sim().Queue(Input::Paint(HandleOf(program::kMainWindowUnit)));
  sim().Queue(Input::MouseMove(5, 5));
  sim().Queue(Input::MouseMove(5, 5));
  sim().Queue(mark("b"));
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(), 0);
  // Between two inputs an idle pass runs only after an event that re-armed it.
  std::vector<std::string> loop;
  bool in_loop = false;
  for (const std::string& line : sim().trace) {
    // Idle lines traced before the loop began are left out.
    if (line == "run-loop") in_loop = true;
    if (in_loop && (line == "idle" || line.rfind("mark", 0) == 0)) loop.push_back(line);
  }
  // One idle pass comes before the first input. "mark a" re-arms it, giving the second; the paint
  // gives none; the first move to 5,5 gives the third and its repeat none; "mark b" gives the
  // last.
  EXPECT_EQ(loop, (std::vector<std::string>{"idle", "mark a", "idle", "idle", "mark b", "idle"}));
  EXPECT_EQ(marks.size(), 2u);
}

TEST_F(LifeCycle, ACleanUpRequestedOnAnotherThreadIsCarriedOutOnTheMainThread) {
  BMI_REQUIRE_THREADS();
  // Declared outside the During callback so that it can be joined after Run. The check before the
  // join is an EXPECT: an ASSERT would return with the thread still joinable, and its destructor
  // would end the process.
  std::thread other;
  During([&] { other = std::thread([] { frame::CleanUpFrame(7); }); });
  EXPECT_EQ(Run(), 7);
  other.join();
  EXPECT_EQ(Count("exit"), 1);  // orderly: the exit routine ran once, on the main thread
}

// The heading is always there; code 0 drops the code line, and a null or empty message drops the
// message line. So "" with 3 gives the heading and code line only, and -12 keeps its sign.
TEST(RunTimeErrorText, IsComposedFromHeadingCodeLineAndMessageLine) {
  struct Case {
    const char* message;
    std::int32_t code;
    const char* expected;  // UTF-8
  };
  // Kept in a named string because the rows hold its c_str() pointer. It is already GBK, whereas
  // the expected texts are converted in the loop.
  const std::string message = testing_support::Gbk("载入启动窗口失败");
  const Case cases[] = {
      {message.c_str(), 0, "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {message.c_str(), 5, "运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {message.c_str(), -12,
       "运行时出错!\r\n\r\n错误代码：-12\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {nullptr, 0, "运行时出错!\r\n\r\n"},
      {"", 0, "运行时出错!\r\n\r\n"},
      {"", 3, "运行时出错!\r\n\r\n错误代码：3\r\n\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame::ComposeRuntimeErrorText(c.message, c.code), testing_support::Gbk(c.expected))
        << c.code;
}

}  // namespace
