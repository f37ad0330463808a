// The keyboard on the in-memory window system: the focus cycle, Enter, Esc, F1, keypad keys and
// the byte limit of the input boxes.
#include "frame/windows/keyboard.h"

#include <algorithm>

#include "platform/platform.h"
#include "tests/support/bound_program.h"
#include "tests/support/sim_program.h"
#include "program/identifiers.h"

namespace {

using platform::sim::Input;
using testing_support::Gbk;
using testing_support::Log;
namespace key = platform::key;

class Keyboard : public testing_support::SimTest {
 protected:
  // Runs the program, pressing the keys one by one, and returns the unit that had the focus after
  // each of them.
  std::vector<std::uint32_t> FocusAfter(const std::vector<Input>& keys) {
    std::vector<std::uint32_t> seen;
    for (const Input& k : keys) {
      sim().Queue(k);
      During([&] { seen.push_back(Focused()); });
    }
    sim().Queue(Input::Key(key::kEscape));
    EXPECT_EQ(Run(), 0);
    return seen;
  }

  std::uint32_t Focused() {
    const platform::Handle focus = sim().GetFocus();
    for (std::uint32_t id :
         {program::编辑框1, program::编辑框2, program::编辑框3, program::按钮1})
      if (HandleOf(id) == focus) return id;
    return 0;
  }
};

TEST_F(Keyboard, TabCyclesTheTwoInputBoxesAndTheButtonAndShiftTabGoesBack) {
  const Input tab = Input::Key(key::kTab);
  const Input back = Input::Key(key::kTab, /*shift=*/true);
  EXPECT_EQ(FocusAfter({tab, tab, tab, back, back, back}),
            (std::vector<std::uint32_t>{program::编辑框2, program::按钮1, program::编辑框1,
                                        program::按钮1, program::编辑框2, program::编辑框1}));
}

TEST_F(Keyboard, TabWithCtrlOrAltIsNoFocusKey) {
  EXPECT_EQ(
      FocusAfter({Input::Key(key::kTab, false, true), Input::Key(key::kTab, false, false, true)}),
      (std::vector<std::uint32_t>{program::编辑框1, program::编辑框1}));
}

TEST_F(Keyboard, EnterStartsNothingWhereverTheFocusIs) {
  const Input tab = Input::Key(key::kTab);
  const Input enter = Input::Key(key::kReturn);
  EXPECT_EQ(FocusAfter({enter, tab, enter, tab, enter, Input::Key(key::kF1)}),
            (std::vector<std::uint32_t>{program::编辑框1, program::编辑框2, program::编辑框2,
                                        program::按钮1, program::按钮1, program::按钮1}));
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "clicked"), 0);
}

TEST_F(Keyboard, EscClosesTheWindowFromAnyControl) {
  for (int tabs = 0; tabs < 3; ++tabs) {
    SCOPED_TRACE(tabs);
    TearDown();
    SetUp();
    for (int i = 0; i < tabs; ++i) sim().Queue(Input::Key(key::kTab));
    sim().Queue(Input::Key(key::kEscape));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Log().back(), "exit");
  }
}

TEST_F(Keyboard, SpaceAndAClickOnTheButtonRaiseClicked) {
  sim().Queue(Input::Key(key::kTab));
  sim().Queue(Input::Key(key::kTab));
  sim().Queue(Input::Key(key::kSpace));
  During([&] {
    sim().Queue(Input::Click(HandleOf(program::按钮1)));
    sim().Queue(Input::Key(key::kEscape));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "clicked"), 2);
}

TEST_F(Keyboard, TheDisabledResultBoxTakesNeitherFocusNorInput) {
  During([&] {
    sim().Queue(Input::Click(HandleOf(program::编辑框3)));
    sim().Queue(Input::Type(HandleOf(program::编辑框3), "12"));
    During([&] {
      EXPECT_NE(sim().GetFocus(), HandleOf(program::编辑框3));
      EXPECT_EQ(sim().GetText(HandleOf(program::编辑框3)), "");
    });
    sim().Queue(Input::Key(key::kEscape));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(Keyboard, ModifierFlagsAreCombinedWithTheKeyButNotWithAModifierItself) {
  EXPECT_EQ(frame::CombineKey({0, key::kTab, true, false, false}), 0x4009);
  EXPECT_EQ(frame::CombineKey({0, key::kF1, true, true, true}), 0xE070);
  EXPECT_EQ(frame::CombineKey({0, key::kShift, true, false, false}), key::kShift);
  EXPECT_EQ(frame::CombineKey({0, key::kControl, true, true, false}), 0x4000 | key::kControl);
}

TEST_F(Keyboard, InputBoxesTakeAtMostFourBytesOfGbk) {
  struct Case {
    const char* typed;   // UTF-8
    const char* result;  // UTF-8
  };
  const Case cases[] = {{"1.75", "1.75"},  {"12345", "1234"}, {"身高", "身高"},
                        {"身高1", "身高"}, {"1身高", "1身"},  {"60kg", "60kg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TearDown();
    SetUp();
    std::string text;
    During([&] {
      sim().Queue(Input::Type(HandleOf(program::编辑框1), Gbk(c.typed)));
      During([&] { text = sim().GetText(HandleOf(program::编辑框1)); });
      sim().Queue(Input::Key(key::kEscape));
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(text, Gbk(c.result));
  }
}

TEST_F(Keyboard, TypingRaisesContentChangedForEveryCharacterTaken) {
  During([&] {
    sim().Queue(Input::Type(HandleOf(program::编辑框2), "601"));
    sim().Queue(Input::Type(HandleOf(program::编辑框2), "23"));  // the fifth byte is refused
    sim().Queue(Input::Key(key::kEscape));
  });
  EXPECT_EQ(Run(testing_support::BoundHeader()), 0);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "ContentChanged 编辑框2"), 4);
}

}  // namespace
