// The program's life cycle on the Qt backend: the exit status of every way the program ends, and
// the run-time error box with the window behind it still taking input but starting nothing. The
// ways of closing the window are in tests/behaviour/lifecycle_test.cpp, on every backend.
#include <algorithm>

#include "frame/process/frame_help.h"
#include "frame/process/message_loop.h"
#include "frame/process/runtime_error.h"
#include "frame/process/start.h"
#include "frame/windows/load_window.h"
#include "program/identifiers.h"
#include "tests/frame_qt/qt_program.h"
#include "tests/support/bound_program.h"

namespace {

using testing_support::Log;
using testing_support::Note;
using testing_support::Shows;
using testing_support::TestHooks;

class QtLifeCycle : public testing_support::QtProgramTest {};

// Tells the parent of a death test that it ran.
void LoudExitRoutine() { Note("exit routine ran"); }

void RegisterLoudExitRoutine() {
  frame::FrameHelp(frame::help::kRegisterExitRoutine, &LoudExitRoutine);
}

// The box as a line: caption, icon, modality, buttons and text, line breaks written out.
std::string Describe(const platform::qt::BoxFacts& box) {
  std::string text;
  for (char c : box.text) text += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
  std::string buttons;
  for (const std::string& button : box.buttons) buttons += button + " ";
  return "box \"" + box.title + "\" " + box.icon + " " + box.modality + " " + buttons + "\"" +
         text + "\"";
}

int EntryWithoutWindow() {
  frame::FrameHelp(frame::help::kInitProgram);
  RegisterLoudExitRoutine();
  frame::RunMessageLoop();
  return 0;
}

int EntryOfAMissingWindow() {
  frame::FrameHelp(frame::help::kInitProgram);
  RegisterLoudExitRoutine();
  frame::LoadStartWindow(0x52010002);
  frame::RunMessageLoop();
  return 0;
}

TEST_F(QtLifeCycle, TheExitStatusOfEveryWayTheProgramEnds) {
  TestHooks().global_init = &RegisterLoudExitRoutine;
  answer_box_ = [this] {
    Note(Describe(driver().Box()));
    driver().PressKeyInBox("Return");
  };

  // Esc closes the window: the loop ends, the exit routine runs.
  EXPECT_EXIT(
      {
        OnScreen([this] { driver().PressKey(HandleOf(program::编辑框1), "Esc"); });
        Start();
      },
      ::testing::ExitedWithCode(0), Shows({"exit routine ran"}));

  // No window lives when the loop starts: it returns at once.
  EXPECT_EXIT(Start(testing_support::TestHeader(), &EntryWithoutWindow),
              ::testing::ExitedWithCode(0), Shows({"exit routine ran"}));

  // The window destroyed by its own Created handler is never shown; the loop returns at once.
  EXPECT_EXIT(
      {
        TestHooks().created = [this] {
          platform().Destroy(MainWindow());
          Note(std::string("the window is gone: ") + (MainWindow() == 0 ? "yes" : "no"));
        };
        Start();
      },
      ::testing::ExitedWithCode(0), Shows({"the window is gone: yes", "exit routine ran"}));

  // A run-time error: its box, then -1 without the exit routine.
  EXPECT_EXIT(Start(testing_support::TestHeader(), &EntryOfAMissingWindow),
              ::testing::ExitedWithCode(255),
              Shows({"box \"错误\" error none OK "
                     "\"运行时出错!\\r\\n\\r\\n错误信息：载入启动窗口失败\\r\\n\""},
                    {"exit routine ran"}));
}

TEST_F(QtLifeCycle, WhileTheErrorBoxIsOpenTheWindowTakesInputButNoEventReachesAHandler) {
  // Every event of the window and of its edit boxes and button is bound to a routine.
  bool box_open = false;
  TestHooks().global_init = &RegisterLoudExitRoutine;
  TestHooks().bound_event = [&](const std::string& event) {
    Note((box_open ? "event while the box is open: " : "event: ") + event);
  };
  answer_box_ = [&] {
    box_open = true;
    Note(Describe(driver().Box()));
    driver().Click(HandleOf(program::编辑框1));
    driver().TypeText(HandleOf(program::编辑框1), "9");
    driver().Click(HandleOf(program::按钮1));
    Note("编辑框1 shows \"" + TextOf(program::编辑框1) + "\"");
    // Closing is no handler's business either: the window goes without a word to the program.
    driver().CloseBox(MainWindow());
    Note(std::string("the close box took the window: ") + (MainWindow() == 0 ? "yes" : "no"));
    driver().PressKeyInBox("Return");
  };
  EXPECT_EXIT(
      {
        OnScreen([this] {
          driver().Click(HandleOf(program::按钮1));
          frame::ReportRuntimeError("boom");
        });
        Start(testing_support::BoundHeader());
      },
      ::testing::ExitedWithCode(255),
      Shows({"event: Clicked 按钮1",
             "box \"错误\" error none OK \"运行时出错!\\r\\n\\r\\n错误信息：boom\\r\\n\"",
             "编辑框1 shows \"9\"", "the close box took the window: yes"},
            {"event while the box is open", "exit routine ran"}));
}

}  // namespace
