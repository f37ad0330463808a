// The keyboard on the in-memory window system, where the sim shows more than the other backends:
// the modifier flags of a key, and the ContentChanged of every character taken. The behaviours
// both backends share are in tests/behaviour/keyboard_test.cpp.
#include "frame/windows/keyboard.h"

#include <algorithm>

#include "platform/platform.h"
#include "program/identifiers.h"
#include "tests/support/bound_program.h"
#include "tests/support/sim_program.h"

namespace {

using platform::sim::Input;
using testing_support::Log;
namespace key = platform::key;

class Typing : public testing_support::SimTest {};

TEST(CombineKey, AddsTheModifierFlagsToTheKeyButNotToAModifierItself) {
  EXPECT_EQ(frame::CombineKey({0, key::kTab, true, false, false}), 0x4009);
  EXPECT_EQ(frame::CombineKey({0, key::kF1, true, true, true}), 0xE070);
  EXPECT_EQ(frame::CombineKey({0, key::kShift, true, false, false}), key::kShift);
  EXPECT_EQ(frame::CombineKey({0, key::kControl, true, true, false}), 0x4000 | key::kControl);
}

TEST_F(Typing, RaisesContentChangedForEveryCharacterTaken) {
  During([&] {
    sim().Queue(Input::Type(HandleOf(program::编辑框2), "601"));
    sim().Queue(Input::Type(HandleOf(program::编辑框2), "23"));  // the fifth byte is refused
    sim().Queue(Input::Key(key::kEscape));
  });
  EXPECT_EQ(Run(testing_support::BoundHeader()), 0);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "ContentChanged 编辑框2"), 4);
}

}  // namespace
