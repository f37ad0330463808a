// The program's life cycle on the in-memory window system: start, the loop, the ways a window
// closes, the exit routine, the run-time error path, directories, idle work and exit requests.
#include <algorithm>
#include <thread>

#include "frame/application.h"
#include "frame/floating_point.h"
#include "frame/frame_help.h"
#include "frame/load_window.h"
#include "frame/message_loop.h"
#include "frame/runtime_error.h"
#include "frame/shutdown.h"
#include "platform/platform.h"
#include "tests/support/sim_program.h"
#include "window/identifiers.h"

namespace {

using platform::sim::BoxAnswer;
using platform::sim::Input;
using testing_support::Gbk;
using testing_support::Log;
using testing_support::TestHooks;

class LifeCycle : public testing_support::SimTest {
 protected:
  std::ptrdiff_t Count(const std::string& entry) { return std::count(Log().begin(), Log().end(), entry); }
  bool Traced(const std::string& prefix) {
    return std::any_of(sim().trace.begin(), sim().trace.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }
};

struct CloseCase {
  const char* name;
  std::function<Input(platform::Handle window)> input;
};

TEST_F(LifeCycle, EveryWayOfClosingEndsWithZeroAfterTheExitRoutineRanOnce) {
  const CloseCase cases[] = {
      {"Esc", [](platform::Handle) { return Input::Key(platform::key::kEscape); }},
      {"Alt+F4", [](platform::Handle) { return Input::Key(platform::key::kF4, false, false, true); }},
      {"close box", [](platform::Handle w) { return Input::CloseBox(w); }},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The routine is registered a second time; the list keeps one entry.
    TestHooks().global_init = [] {
      frame::FrameHelp(frame::help::kRegisterExitRoutine, &testing_support::ExitRoutine);
    };
    During([&] {
      frame::FrameHelp(frame::help::kRegisterExitRoutine, &testing_support::ExitRoutine);
      sim().Queue(c.input(HandleOf(window::kMainWindowUnitId)));
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Count("exit"), 1);
    EXPECT_EQ(Log().back(), "exit");
    EXPECT_TRUE(Traced("post-quit 0"));
  }
}

TEST_F(LifeCycle, GlobalInitialisationRunsOnceBeforeAnyWindowExists) {
  bool window_existed = true;
  TestHooks().global_init = [&] { window_existed = !sim().TopLevels().empty() &&
                                                   HandleOf(window::kMainWindowUnitId) != 0; };
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(window_existed);
  EXPECT_EQ(Count("global-init"), 1);
}

TEST_F(LifeCycle, AWindowDestroyedByItsCreatedHandlerIsNeverShownAndTheLoopReturnsAtOnce) {
  TestHooks().created = [&] { platform::Current().Destroy(HandleOf(window::kMainWindowUnitId)); };
  EXPECT_EQ(Run(), 0);  // no scripted input: the loop must not wait for any
  EXPECT_EQ(Count("exit"), 1);
  EXPECT_FALSE(Traced("post-quit"));
  EXPECT_FALSE(Traced("run-loop"));
  for (const std::string& line : sim().trace)  // controls show without activation, never the window
    EXPECT_FALSE(line.size() > 5 && line.compare(line.size() - 5, 5, " show") == 0) << line;
}

TEST_F(LifeCycle, TheLoopReturnsAtOnceWhenNoWindowLives) {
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
    frame::LoadStartWindow(0x52010002);  // no such window
    frame::RunMessageLoop();
    return 0;
  };
  EXPECT_EQ(Run(testing_support::TestHeader(), entry), -1);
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
    answer.while_open = {Input::Click(HandleOf(window::kButton1)),
                         Input::Key(platform::key::kEscape)};
    sim().AnswerNextBox(answer);
    frame::ReportRuntimeError("boom");
  });
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(Traced("click #"));  // the click was delivered ...
  EXPECT_EQ(Count("clicked"), 0);  // ... and started nothing
  EXPECT_EQ(Count("exit"), 0);
}

TEST_F(LifeCycle, TheProgramDirectoryBecomesTheCurrentDirectory) {
  struct Case {
    const char* file;
    const char* directory;
    const char* file_name;
  };
  const Case cases[] = {{"/opt/bmi/bmi", "/opt/bmi", "bmi"}, {"/bmi", "/", "bmi"},
                        {"/usr/lib/\xB3\xCC\xD0\xF2/bmi", "/usr/lib/\xB3\xCC\xD0\xF2", "bmi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TearDown();
    SetUp();
    sim().program_file_name = c.file;
    sim().current_directory = "/home/somebody/elsewhere";
    std::string seen_directory, seen_file;
    TestHooks().created = [&] {
      seen_directory = frame::App().program_directory;
      seen_file = frame::App().program_file_name;
    };
    sim().Queue(Input::Key(platform::key::kEscape));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(seen_directory, c.directory);
    EXPECT_EQ(seen_file, c.file_name);
    EXPECT_EQ(sim().current_directory, c.directory);
  }
}

TEST_F(LifeCycle, HandlersRunWithTheResetFloatingPointUnit) {
#if defined(__i386__) || defined(__x86_64__)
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
    return Input::Call([&marks, name, this] {
      marks.push_back(name);
      sim().trace.push_back(std::string("mark ") + name);
    });
  };
  sim().Queue(mark("a"));
  sim().Queue(Input::Paint(HandleOf(window::kMainWindowUnitId)));
  sim().Queue(Input::MouseMove(5, 5));
  sim().Queue(Input::MouseMove(5, 5));
  sim().Queue(mark("b"));
  sim().Queue(Input::Key(platform::key::kEscape));
  EXPECT_EQ(Run(), 0);
  // Between two inputs an idle pass runs only after an event that re-armed it.
  std::vector<std::string> loop;
  bool in_loop = false;
  for (const std::string& line : sim().trace) {
    if (line == "run-loop") in_loop = true;
    if (in_loop && (line == "idle" || line.rfind("mark", 0) == 0)) loop.push_back(line);
  }
  EXPECT_EQ(loop, (std::vector<std::string>{"idle", "mark a", "idle", "idle", "mark b", "idle"}));
  EXPECT_EQ(marks.size(), 2u);
}

TEST_F(LifeCycle, ACleanUpRequestedOnAnotherThreadIsCarriedOutOnTheMainThread) {
  std::thread other;
  During([&] { other = std::thread([] { frame::CleanUpFrame(7); }); });
  EXPECT_EQ(Run(), 7);
  other.join();
  EXPECT_EQ(Count("exit"), 1);  // orderly: the exit routine ran once, on the main thread
}

TEST(RunTimeErrorText, IsComposedFromHeadingCodeLineAndMessageLine) {
  struct Case {
    const char* message;
    std::int32_t code;
    const char* expected;  // UTF-8
  };
  const std::string message = testing_support::Gbk("载入启动窗口失败");
  const Case cases[] = {
      {message.c_str(), 0, "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {message.c_str(), 5, "运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {message.c_str(), -12, "运行时出错!\r\n\r\n错误代码：-12\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {nullptr, 0, "运行时出错!\r\n\r\n"},
      {"", 0, "运行时出错!\r\n\r\n"},
      {"", 3, "运行时出错!\r\n\r\n错误代码：3\r\n\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame::ComposeRuntimeErrorText(c.message, c.code), testing_support::Gbk(c.expected))
        << c.code;
}

}  // namespace
