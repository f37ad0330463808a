// What the behaviour suites rely on in the Win32 run: a composition reaches the box with the
// focus, a message box that opens is noted and answered, and a run that would not end is ended by
// the watchdog, with a failure that says so.
#include "tests/win32/program/win32_program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "program/identifiers.h"
#include "tests/support/rows.h"
#include "tests/win32/support/text.h"
#include "tests/win32/support/user_input.h"

namespace testing_support::win32 {
namespace {

// What a run saw: the entry's result and the answer of the box the click opened.
struct Outcome {
  int result = -2;
  int answer = -2;
};

// A click on the button opens a box of `flags`; Esc closes the window when `end` is set, else the
// script leaves the program running.
Outcome ClickAndBox(Win32Program& program, std::uint32_t flags, bool end) {
  Outcome outcome;
  TestHooks().clicked = [&] {
    outcome.answer = platform::Current().ShowMessageBox(0, Gbk("正常体重").c_str(),
                                                        Gbk("信息：").c_str(), flags);
  };
  outcome.result = program.Run([&] {
    Click(program.platform(), program.Control(program::按钮1));
    if (end) Press(program.platform(), Chord{VK_ESCAPE});
  });
  return outcome;
}

struct ComposeRow {
  friend void PrintTo(const ComposeRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  const char* typed;  // UTF-8, before the composition
  const char* composed;
  const char* shown;
};

class Composing : public ::testing::TestWithParam<ComposeRow> {};

TEST_P(Composing, CommitsTheInputMethodsResultToTheHeightBoxAsFarAsItFits) {
  Win32Program program;
  std::wstring shown;
  const int result = program.Run([&] {
    HWND height = GetFocus();
    Type(program.platform(), Wide(GetParam().typed));
    EXPECT_TRUE(Compose(program.platform(), Wide(GetParam().composed)));
    shown = TextOf(height);
    Press(program.platform(), Chord{VK_ESCAPE});
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown, Wide(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Composed, Composing,
                         ::testing::Values(ComposeRow{"two characters", "", "身高", "身高"},
                                           ComposeRow{"a third character without room", "",
                                                      "身高体", "身高"},
                                           ComposeRow{"after typed digits", "12", "身高", "12身"}),
                         RowName());

TEST(Win32Program, NotesEachBoxThatOpensAndAnswersItWithOk) {
  Win32Program program;
  const Outcome outcome = ClickAndBox(program, platform::box::kOkCancel, true);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.answer, platform::box::kAnswerOk);
  ASSERT_EQ(program.boxes().size(), 1u);
  EXPECT_EQ(program.boxes()[0].title, "信息：");
  EXPECT_EQ(program.boxes()[0].text, "正常体重");
  EXPECT_EQ(Log().back(), "exit");
}

// The statements of EXPECT_NONFATAL_FAILURE reach no local variables.
Outcome watched;

struct StuckRow {
  friend void PrintTo(const StuckRow& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::uint32_t flags;  // of the box the click opens
  int answer;           // what the box answers when the run ends
};

class Watchdog : public ::testing::TestWithParam<StuckRow> {};

TEST_P(Watchdog, EndsARunThatDoesNotEndWithAFailure) {
  static Win32Program* program = nullptr;
  static std::uint32_t flags = 0;
  Win32Program made;
  made.patience = std::chrono::seconds(1);
  program = &made;
  flags = GetParam().flags;
  EXPECT_NONFATAL_FAILURE(watched = ClickAndBox(*program, flags, false),
                          "the program did not end within 1000 ms");
  EXPECT_EQ(watched.result, 0);
  EXPECT_EQ(watched.answer, GetParam().answer);
  EXPECT_EQ(program->boxes().size(), 1u);
  EXPECT_EQ(Log().back(), "exit");
  program = nullptr;
}

INSTANTIATE_TEST_SUITE_P(AfterItsPatience, Watchdog,
                         ::testing::Values(StuckRow{"with the window open", platform::box::kOk,
                                                    platform::box::kAnswerOk},
                                           StuckRow{"with a box that has no OK",
                                                    platform::box::kYesNo,
                                                    platform::box::kAnswerCancel}),
                         RowName());

}  // namespace
}  // namespace testing_support::win32
