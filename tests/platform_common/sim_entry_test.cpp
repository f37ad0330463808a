// The in-memory backend's edit boxes on every way text gets in: typed, pasted, dropped, composed
// and set from outside, each through the shared rules, with one edit reported per change; and
// Backspace where nobody consumed it.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/gbk.h"
#include "platform/sim/sim_platform.h"
#include "tests/support/recorder.h"
#include "tests/support/rows.h"

namespace platform::sim {
namespace {

using testing_support::Recorder;
using testing_support::RowName;
using Way = Input::Way;

// A window with two edit boxes of the same style, whose events go to the recorder. The backend
// holds the recorder's address, so a SimBox has to stay where it was built.
class SimBox {
 public:
  explicit SimBox(int max_bytes, bool read_only = false) {
    // The listener is set before anything is created, so the recorder is in place for whatever the
    // creation reports.
    sim.SetListener(&recorder);
    window = sim.CreateTopLevel({}, {0, 0, 200, 100});
    ControlStyle style;
    style.kind = ControlKind::kEditBox;
    style.edit.max_bytes = max_bytes;
    style.edit.read_only = read_only;
    edit = sim.CreateControl(style, window, 1, {10, 10, 80, 20});
    other = sim.CreateControl(style, window, 2, {10, 40, 80, 20});
    // A hidden box takes no input, so the window and both boxes are shown before a test plays any.
    sim.Show(window, ShowCommand::kShow);
    sim.Show(edit, ShowCommand::kShowNoActivate);
    sim.Show(other, ShowCommand::kShowNoActivate);
  }
  // The backend keeps GBK; converting here lets the tests write what they expect as UTF-16.
  std::u16string Text() { return GbkToUtf16(sim.GetText(edit)); }
  // Counts the notes for the first box alone, so an edit of the other would not be mixed in.
  int Edits() const { return recorder.Count(Recorder::Note("edited", edit)); }

  SimPlatform sim;
  Recorder recorder;
  Handle window = 0;
  Handle edit = 0;
  Handle other = 0;
};

// The text before is in GBK because SetText takes it so, while the entry and the text after are
// UTF-16.
struct EntryRow {
  const char* name;
  Way way;
  std::string before;  // GBK; the caret at its end
  std::u16string entered;
  std::u16string after;
  int edits;
};

class EntryTable : public ::testing::TestWithParam<EntryRow> {};

TEST_P(EntryTable, TakesWhatTheRulesAllowAndReportsEachChange) {
  const EntryRow& row = GetParam();
  SimBox box(4);
  box.sim.SetText(box.edit, row.before);
  // Selections are a start and a length in GBK bytes, so the size of the GBK string is the caret's
  // place at the end. It is set after the text it refers to. SetText must not report an edit
  // itself, or the rows that expect 0 would fail.
  box.sim.SetSelection(box.edit, {static_cast<int>(row.before.size()), 0});
  box.sim.Play(Input::Enter(box.edit, row.way, row.entered));
  EXPECT_EQ(box.Text(), row.after);
  EXPECT_EQ(box.Edits(), row.edits);
}

// Typing goes character by character: each one taken is an edit, and a refused one does not stop
// those after it. So u"1.755" makes 4 edits, the last 5 finding the box full, and u"1😀2" gives
// "12", where FittingPart would end at the pair. The other ways hand over the entry as a whole and
// report one edit, or none if the text stays the same. Setting from outside ignores the caret and
// has the full limit free, since the old text is replaced.
INSTANTIATE_TEST_SUITE_P(
    OfTheTable, EntryTable,
    ::testing::Values(
        EntryRow{"typed to the limit", Way::kTyped, "", u"1.755", u"1.75", 4},
        EntryRow{"typed after a kept text", Way::kTyped, "60", u"公斤", u"60公", 1},
        EntryRow{"typed without a format character", Way::kTyped, "", u"\u200B1.7", u"1.7", 3},
        EntryRow{"typed stops at no GBK form", Way::kTyped, "", u"1😀2", u"12", 2},
        EntryRow{"typed line break refused", Way::kTyped, "6", u"\r", u"6", 0},
        EntryRow{"pasted to the limit", Way::kPasted, "", u"123456", u"1234", 1},
        EntryRow{"pasted without a format character", Way::kPasted, "", u"\u200B1.7", u"1.7", 1},
        EntryRow{"pasted first line", Way::kPasted, "", u"6\r\n0", u"6", 1},
        EntryRow{"pasted after a kept text", Way::kPasted, "60", u"123", u"6012", 1},
        EntryRow{"pasted nothing that fits", Way::kPasted, "60", u"한", u"60", 0},
        EntryRow{"dropped", Way::kDropped, "", u"72kg", u"72kg", 1},
        EntryRow{"composed Chinese", Way::kComposed, "", u"身高x", u"身高", 1},
        EntryRow{"composed first line", Way::kComposed, "", u"1\t2", u"1", 1},
        EntryRow{"set from outside replaces the whole text", Way::kSetFromOutside, "60", u"123456",
                 u"1234", 1},
        EntryRow{"set from outside without a control", Way::kSetFromOutside, "60", u"6\x02", u"6",
                 1},
        EntryRow{"set from outside that fits nothing", Way::kSetFromOutside, "60", u"한", u"60", 0},
        EntryRow{"set from outside the same text", Way::kSetFromOutside, "60", u"60", u"60", 0},
        EntryRow{"set from outside empty", Way::kSetFromOutside, "60", u"", u"", 1}),
    RowName());

// Read only, disabled and hidden each have to refuse every way in, the setting from outside
// included. Each case gets a new box, so an earlier entry cannot hide a later one.
TEST(SimEntry, ABoxThatTakesNoInputTakesNothingByAnyWay) {
  for (Way way : {Way::kTyped, Way::kPasted, Way::kDropped, Way::kComposed, Way::kSetFromOutside}) {
    SimBox read_only(4, /*read_only=*/true);
    read_only.sim.Play(Input::Enter(read_only.edit, way, u"12"));
    EXPECT_EQ(read_only.Text(), u"") << static_cast<int>(way);
    SimBox disabled(4);
    disabled.sim.SetEnabled(disabled.edit, false);
    disabled.sim.Play(Input::Enter(disabled.edit, way, u"12"));
    EXPECT_EQ(disabled.Text(), u"") << static_cast<int>(way);
    SimBox hidden(4);
    hidden.sim.Show(hidden.edit, ShowCommand::kHide);
    hidden.sim.Play(Input::Enter(hidden.edit, way, u"12"));
    EXPECT_EQ(hidden.Text(), u"") << static_cast<int>(way);
    // Counts cannot be negative, so a sum of 0 means that none of the three boxes reported an
    // edit.
    EXPECT_EQ(read_only.Edits() + disabled.Edits() + hidden.Edits(), 0);
  }
  SimBox gone(4);
  // The handle is copied before the control is destroyed. Input to a control that is gone must be
  // ignored without an edit.
  const Handle edit = gone.edit;
  gone.sim.Destroy(edit);
  gone.sim.Play(Input::Enter(edit, Way::kPasted, u"12"));
  EXPECT_EQ(gone.recorder.Count(Recorder::Note("edited", edit)), 0);
}

TEST(SimEntry, TypingPressesAKeyPerCharacterFirst) {
  SimBox box(4);
  box.sim.Play(Input::Enter(box.edit, Way::kTyped, u"a身😀"));
  // An assertion, because the lines below index the three keys. The pair is refused by the box,
  // yet its key press is reported: the press comes before the rules are asked.
  ASSERT_EQ(box.recorder.keys.size(), 3u);  // the pair is one character
  // A letter is reported as the key of its capital, although a small one is typed; characters
  // other than such keys come as kOther.
  EXPECT_EQ(box.recorder.keys[0].key, 'A');
  EXPECT_EQ(box.recorder.keys[1].key, key::kOther);
  EXPECT_EQ(box.recorder.keys[2].key, key::kOther);
  // Nothing set the focus before, so typing itself must have moved it to the box.
  EXPECT_EQ(box.sim.GetFocus(), box.edit);

  SimBox consumed(4);
  consumed.recorder.consume_keys = true;
  consumed.sim.Play(Input::Enter(consumed.edit, Way::kTyped, u"12"));
  EXPECT_EQ(consumed.Text(), u"");  // a consumed press types nothing
  EXPECT_EQ(consumed.Edits(), 0);
}

TEST(SimEntry, TypedGbkIsAnEntryOfItsCharacters) {
  SimBox box(4);
  // A byte that is no GBK character is typed as U+FFFD, which has no GBK form: the box refuses
  // that key as any other character without one, and takes the next.
  box.sim.Play(Input::Type(box.edit,
                           "1\xFF"
                           "2"));
  EXPECT_EQ(box.Text(), u"12");
  EXPECT_EQ(box.Edits(), 2);
  SimBox chinese(4);
  // The four bytes are two characters, so they are two presses and two edits; x then finds the box
  // full.
  chinese.sim.Play(Input::Type(chinese.edit,
                               "\xC9\xED\xB8\xDF"
                               "x"));  // 身高x
  EXPECT_EQ(chinese.Text(), u"身高");
  EXPECT_EQ(chinese.Edits(), 2);
}

TEST(SimEntry, PastingReplacesTheSelection) {
  SimBox box(4);
  box.sim.SetText(box.edit, "1234");
  // Start 1 and length 2 select "23". The "1" and "4" that stay use 2 of the 4 bytes, so what is
  // replaced gives its room back to the paste.
  box.sim.SetSelection(box.edit, {1, 2});
  box.sim.Play(Input::Enter(box.edit, Way::kPasted, u"身高"));  // two bytes free: one fits
  EXPECT_EQ(box.Text(), u"1身4");
  // The caret stands directly after the pasted part: one byte for "1" and two for 身 make 3, with
  // nothing selected.
  EXPECT_EQ(box.sim.GetSelection(box.edit), (Selection{3, 0}));
}

// The offsets are GBK bytes, but the deletion is of whole characters: in "1身" the caret at 3 goes
// back over two bytes to 1. A selection is deleted instead of the character before it, and a caret
// at 0 changes nothing and reports no edit.
TEST(SimEntry, BackspaceDeletesTheSelectionOrTheCharacterBeforeTheCaret) {
  const struct {
    const char* before;  // GBK
    Selection selection;
    std::u16string after;
    int edits;
  } rows[] = {
      {"12", {2, 0}, u"1", 1},
      {"1\xC9\xED", {3, 0}, u"1", 1},  // 1身: both bytes of 身
      {"1\xC9\xED"
       "2",
       {3, 0},
       u"12",
       1},
      {"1234", {1, 2}, u"14", 1},
      {"12", {0, 0}, u"12", 0},  // nothing before the caret
  };
  for (const auto& row : rows) {
    SimBox box(4);
    box.sim.SetText(box.edit, row.before);
    // Input::Key names no control, so the key goes to the one with the focus.
    box.sim.SetFocus(box.edit);
    box.sim.SetSelection(box.edit, row.selection);
    box.sim.Play(Input::Key(key::kBack));
    EXPECT_EQ(box.Text(), row.after) << row.before;
    EXPECT_EQ(box.Edits(), row.edits) << row.before;
  }
  SimBox read_only(4, /*read_only=*/true);
  // SetText from the program still fills a read only box; only the user's Backspace has no effect
  // there.
  read_only.sim.SetText(read_only.edit, "12");
  read_only.sim.SetFocus(read_only.edit);
  read_only.sim.SetSelection(read_only.edit, {2, 0});
  read_only.sim.Play(Input::Key(key::kBack));
  EXPECT_EQ(read_only.Text(), u"12");
  SimBox consumed(4);
  // A listener that consumes the press keeps the deletion from happening, as it does for typed
  // characters.
  consumed.recorder.consume_keys = true;
  consumed.sim.SetText(consumed.edit, "12");
  consumed.sim.SetFocus(consumed.edit);
  consumed.sim.SetSelection(consumed.edit, {2, 0});
  consumed.sim.Play(Input::Key(key::kBack));
  EXPECT_EQ(consumed.Text(), u"12");
}

}  // namespace
}  // namespace platform::sim
