// The keyboard and the focus of the main window, on every backend: where the focus starts, the
// Tab cycle and the Tabs that are no focus keys, the keys that start nothing, the ways the button
// is pressed, the disabled result box, Esc from every control, and the byte limit of typing.
#include <algorithm>
#include <cstddef>

#include "program/identifiers.h"
#include "tests/support/program_driver.h"

namespace {

using testing_support::Log;
using testing_support::ProgramTableTest;
using testing_support::RowName;
using Units = std::vector<std::uint32_t>;

// Drives the real window through its keyboard and checks where focus, text and clicks end up. In
// each test a lambda passed to Run acts as the user once the window is up, stores what it sees in
// locals, and finishes with Esc, which ends the program and lets Run return 0. The expectations on
// those locals follow after Run. Clicks and the exit routine are seen through the shared Log,
// where they appear as "clicked" and "exit".
class Keyboard : public testing_support::ProgramTest {};

// Counts over the whole log so far, so successive readings within one run are running totals, not
// differences.
std::ptrdiff_t Clicks() { return std::count(Log().begin(), Log().end(), "clicked"); }

TEST_F(Keyboard, TheFocusStartsInTheHeightBoxAndTabCyclesTheInputBoxesAndTheButton) {
  Units seen;
  auto on_screen = [&] {
    seen.push_back(program().FocusedUnit());
    // Seven readings in all: the start, three steps forward and three back. The third Tab wraps
    // from 按钮1 to 编辑框1, and the first Shift+Tab wraps the other way. 编辑框3 has the tab-stop flag
    // too, but is skipped because it is disabled.
    for (const char* keys : {"Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"}) {
      program().Press(keys);
      seen.push_back(program().FocusedUnit());
    }
    program().Press("Esc");
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(seen, (Units{program::编辑框1, program::编辑框2, program::按钮1, program::编辑框1,
                         program::按钮1, program::编辑框2, program::编辑框1}));
}

TEST_F(Keyboard, TabWithCtrlOrAltIsNoFocusKey) {
  Units seen;
  auto on_screen = [&] {
    for (const char* keys : {"Ctrl+Tab", "Alt+Tab"}) {
      program().Press(keys);
      seen.push_back(program().FocusedUnit());
    }
    program().Press("Esc");
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(seen, (Units{program::编辑框1, program::编辑框1}));
}

TEST_F(Keyboard, EnterStartsNothingWhereverTheFocusIsButSpaceAndAClickPressTheButton) {
  Units focus;
  std::vector<std::ptrdiff_t> clicks;
  std::string height;
  auto on_screen = [&] {
    program().Type("1.75");
    // Two Tabs among the keys carry the focus from 编辑框1 through 编辑框2 to 按钮1, so Return is tried on
    // all three controls. F1 is tried on the button only.
    for (const char* keys : {"Return", "Enter", "Tab", "Return", "Tab", "Return", "Enter", "F1"}) {
      program().Press(keys);
      focus.push_back(program().FocusedUnit());
    }
    height = program().TextOf(program::编辑框1);
    // Read before Space, so the 0 covers every key in the loop, including Return and Enter on the
    // focused button.
    clicks.push_back(Clicks());
    program().Press("Space");
    clicks.push_back(Clicks());
    program().Click(program::按钮1);
    clicks.push_back(Clicks());
    program().Press("Esc");
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(focus, (Units{program::编辑框1, program::编辑框1, program::编辑框2, program::编辑框2,
                          program::按钮1, program::按钮1, program::按钮1, program::按钮1}));
  EXPECT_EQ(height, "1.75");
  EXPECT_EQ(clicks, (std::vector<std::ptrdiff_t>{0, 1, 2}));
  EXPECT_EQ(program().Boxes(), 0u);
}

TEST_F(Keyboard, TheDisabledResultBoxTakesNeitherFocusNorInput) {
  std::string text;
  std::uint32_t focus = 0;
  auto on_screen = [&] {
    program().Click(program::编辑框3);
    // The click before this leaves the focus in 编辑框1, so neither the typed nor the composed text
    // may reach 编辑框3.
    program().Type("12");
    program().Compose("身高");
    focus = program().FocusedUnit();
    text = program().TextOf(program::编辑框3);
    program().Press("Esc");
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(focus, program::编辑框1);
  EXPECT_EQ(text, "");
}

struct EscRow {
  friend void PrintTo(const EscRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  int tabs;  // from the height box
};

class EscCloses : public ProgramTableTest<EscRow> {};

TEST_P(EscCloses, TheWindowAndTheProgramEndsAfterItsExitRoutine) {
  auto on_screen = [&] {
    // 0, 1 or 2 Tabs reach 编辑框1, 编辑框2 or 按钮1.
    for (int i = 0; i < GetParam().tabs; ++i) program().Press("Tab");
    program().Press("Esc");
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(Log().back(), "exit");
}

INSTANTIATE_TEST_SUITE_P(FromEveryControlInTheCycle, EscCloses,
                         ::testing::Values(EscRow{"the height box", 0}, EscRow{"the weight box", 1},
                                           EscRow{"the button", 2}),
                         RowName());

struct TypingRow {
  friend void PrintTo(const TypingRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::uint32_t box;
  const char* typed;  // UTF-8
  const char* shown;
};

class InputBoxes : public ProgramTableTest<TypingRow> {};

// The limit counts GBK bytes, not characters: a digit or letter takes one, a Chinese character
// two. "1身高" would need five, so 高 is dropped whole and "1身" stays at three bytes.
TEST_P(InputBoxes, TakeAtMostFourBytesOfGbk) {
  std::string shown;
  auto on_screen = [&] {
    // The focus starts in 编辑框1, so the rows for 编辑框2 depend on this click.
    program().Click(GetParam().box);
    program().Type(GetParam().typed);
    shown = program().TextOf(GetParam().box);
    program().Press("Esc");
  };
  EXPECT_EQ(program().Run(on_screen), 0);
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, InputBoxes,
    ::testing::Values(TypingRow{"a height", program::编辑框1, "1.75", "1.75"},
                      TypingRow{"a fifth digit", program::编辑框1, "12345", "1234"},
                      TypingRow{"two characters", program::编辑框1, "身高", "身高"},
                      TypingRow{"a digit after two characters", program::编辑框1, "身高1", "身高"},
                      TypingRow{"a character without room", program::编辑框1, "1身高", "1身"},
                      TypingRow{"letters", program::编辑框2, "60kg", "60kg"},
                      TypingRow{"a fifth letter", program::编辑框2, "60kg5", "60kg"}),
    RowName());

}  // namespace
