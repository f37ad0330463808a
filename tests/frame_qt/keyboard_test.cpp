// The keyboard and the focus of the main window on the Qt backend: where the focus starts, the
// Tab cycle, the keys that do nothing, the ways the button is pressed, and the disabled box.
#include <algorithm>

#include "tests/frame_qt/qt_program.h"
#include "program/identifiers.h"

namespace {

using testing_support::Log;

// Drives the program by keys and clicks from scripts that OnScreen queues before Run starts it. A
// script runs from the event loop once the main window has the focus and stores what it sees in
// locals of the test, which are checked after Run returns. Each script ends with Esc, which closes
// the window; without it Run would return only after the half-minute limit, with a failure.
class QtKeyboard : public testing_support::QtProgramTest {
 protected:
  long Clicks() { return std::count(Log().begin(), Log().end(), "clicked"); }
};

TEST_F(QtKeyboard, TheFocusStartsInTheHeightBoxAndTabCyclesTheInputBoxesAndTheButton) {
  std::vector<std::uint32_t> seen;
  OnScreen([&] {
    seen.push_back(FocusedUnit());
    // Three steps each way show that the cycle wraps at both ends: forward from 按钮1 to 编辑框1, then
    // back from 编辑框1 to 按钮1.
    for (const char* keys : {"Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"}) {
      driver().PressKey(MainWindow(), keys);
      seen.push_back(FocusedUnit());
    }
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{program::编辑框1, program::编辑框2,
                                              program::按钮1, program::编辑框1, program::按钮1,
                                              program::编辑框2, program::编辑框1}));
}

TEST_F(QtKeyboard, EnterStartsNothingWhereverTheFocusIsButSpaceAndAClickPressTheButton) {
  std::vector<std::uint32_t> focus;
  std::vector<long> clicks;
  std::string height;
  OnScreen([&] {
    driver().TypeText(MainWindow(), "1.75");
    for (const char* keys : {"Return", "Enter", "Tab", "Return", "Tab", "Return", "Enter", "F1"}) {
      driver().PressKey(MainWindow(), keys);
      focus.push_back(FocusedUnit());
    }
    height = TextOf(program::编辑框1);
    // By now Return, Enter and F1 have been tried with the focus on 按钮1 itself, so the count of 0
    // covers the button too.
    clicks.push_back(Clicks());
    driver().PressKey(MainWindow(), "Space");
    clicks.push_back(Clicks());
    driver().Click(HandleOf(program::按钮1));
    clicks.push_back(Clicks());
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(focus, (std::vector<std::uint32_t>{
                       program::编辑框1, program::编辑框1, program::编辑框2, program::编辑框2,
                       program::按钮1, program::按钮1, program::按钮1, program::按钮1}));
  EXPECT_EQ(height, "1.75");
  EXPECT_EQ(clicks, (std::vector<long>{0, 1, 2}));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(QtKeyboard, TheDisabledResultBoxTakesNeitherFocusNorInput) {
  std::string text;
  // Stays 0, which fails the check below, if the script never runs.
  std::uint32_t focus = 0;
  OnScreen([&] {
    driver().Click(HandleOf(program::编辑框3));
    driver().TypeText(HandleOf(program::编辑框3), "12");
    driver().CommitInputMethod(HandleOf(program::编辑框3), "身高");
    focus = FocusedUnit();
    text = TextOf(program::编辑框3);
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(focus, program::编辑框1);
  EXPECT_EQ(text, "");
}

TEST_F(QtKeyboard, EscClosesTheWindowFromEveryControlInTheCycle) {
  for (int tabs = 0; tabs < 3; ++tabs) {
    SCOPED_TRACE(tabs);
    // Begin clears the log once per test, but this test runs the program three times: zero, one
    // and two Tabs put the focus on 编辑框1, 编辑框2 and 按钮1.
    Log().clear();
    OnScreen([&] {
      for (int i = 0; i < tabs; ++i) driver().PressKey(MainWindow(), "Tab");
      driver().PressKey(MainWindow(), "Esc");
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Log().back(), "exit");
  }
}

}  // namespace
