// Edit boxes: one table of rules over every way a text reaches a box (typed, pasted, committed by
// an input method, dropped, set from outside the program), the program's own texts in GBK, never
// cut, reporting no edit, selections in GBK bytes, and the styles.
#include <functional>

#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

using platform::ControlKind;
using platform::ControlStyle;
using platform::Rect;
using platform::Selection;

enum class Way { kTyped, kPasted, kComposed, kDropped, kSetFromOutside };

const char* NameOf(Way way) {
  switch (way) {
    case Way::kTyped:
      return "typed";
    case Way::kPasted:
      return "pasted";
    case Way::kComposed:
      return "composed";
    case Way::kDropped:
      return "dropped";
    case Way::kSetFromOutside:
      return "set_from_outside";
  }
  return "?";
}

class EditBox : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    window_ = MakeWindow();
    edit_ = MakeEdit(window_, {88, 56, 72, 25}, 4);
    other_ = MakeEdit(window_, {88, 96, 72, 25});
    ShowAll(window_, {edit_, other_});
    platform_.SetFocus(edit_);
    recorder_.notes.clear();
  }
  int Edits() const { return recorder_.Count(Note("edited", edit_)); }
  // Restyles the box under test as a single-line box of four bytes with `change` applied.
  void Restyle(const std::function<void(ControlStyle&)>& change) {
    ControlStyle style;
    style.kind = ControlKind::kEditBox;
    style.tab_stop = true;
    style.edit.max_bytes = 4;
    change(style);
    platform_.SetControlStyle(edit_, style);
  }

  Handle window_ = 0, edit_ = 0, other_ = 0;
};

// --- Every way in ----------------------------------------------------------------------------

class EveryWayIn : public EditBox, public ::testing::WithParamInterface<Way> {
 protected:
  // Enters `utf8` the way under test; false where the backend has no such way (a box that takes
  // no drops).
  bool Enter(const std::string& utf8) {
    switch (GetParam()) {
      case Way::kTyped:
        driver_.Type(edit_, utf8);
        return true;
      case Way::kPasted:
        driver_.Paste(edit_, utf8);
        return true;
      case Way::kComposed:
        driver_.Compose(edit_, utf8);
        return true;
      case Way::kDropped:
        return driver_.Drop(edit_, utf8);
      case Way::kSetFromOutside:
        driver_.SetFromOutside(edit_, utf8);
        return true;
    }
    return false;
  }
  // What the box holds after a row: typed key by key, entered at once at the selection, or set
  // from outside as the whole text.
  template <typename Row>
  std::string Expected(const Row& row) const {
    switch (GetParam()) {
      case Way::kTyped:
        return Gbk(row.typed);
      case Way::kSetFromOutside:
        return Gbk(row.from_outside);
      default:
        return Gbk(row.at_once);
    }
  }
};

// A box of four bytes, from its text `start` with `selection`, given `entered`.
struct RuleRow {
  const char* what;
  std::string start;  // UTF-8
  Selection selection;
  std::string entered;  // UTF-8
  std::string typed;    // UTF-8 of what it holds then
  std::string at_once;
  std::string from_outside;
};

const RuleRow kRules[] = {
    {"what goes beyond the limit is not taken", "", {}, "12345", "1234", "1234", "1234"},
    {"a Chinese character takes two bytes", "", {}, "身高体", "身高", "身高", "身高"},
    {"a character that does not fit stops the text", "", {}, "1身高2", "1身2", "1身", "1身"},
    {"a character without a GBK form stops the text", "", {}, "1😀2", "12", "1", "1"},
    {"Hangul has no GBK form", "", {}, "1한2", "12", "1", "1"},
    {"control characters are never held",
     "",
     {},
     "\x01\x02\x1b\x7f\u0085"
     "1.7",
     "1.7",
     "1.7",
     "1.7"},
    {"a single line takes the first line", "", {}, "6\r\n0", "60", "6", "6"},
    {"a tab ends the single line", "", {}, "6\t0", "60", "6", "6"},
    {"invisible format characters are dropped", "", {}, "1\u200B2\uFEFF", "12", "12", "12"},
    {"a selection is replaced, and counts what it frees",
     "1234",
     {1, 2},
     "身",
     "1身4",
     "1身4",
     "身"},
    {"over a selection what fits of the rest", "1234", {0, 2}, "789", "7834", "7834", "789"},
    {"nothing entered", "xy", {2, 0}, "", "xy", "xy", ""},
    {"a text of which nothing fits leaves the box as it was", "60", {2, 0}, "한", "60", "60", "60"},
    {"nothing fits: nothing changes", "1234", {4, 0}, "5", "1234", "1234", "5"},
    {"the program's longer text stays, the user adds nothing",
     "123456789",
     {9, 0},
     "1",
     "123456789",
     "123456789",
     "1"},
};

TEST_P(EveryWayIn, HoldsWhatTheRulesOfTheBoxLetIn) {
  for (const RuleRow& row : kRules) {
    SCOPED_TRACE(row.what);
    platform_.SetText(edit_, Gbk(row.start));
    platform_.SetSelection(edit_, row.selection);
    recorder_.notes.clear();
    if (!Enter(row.entered)) GTEST_SKIP() << "the box takes no " << NameOf(GetParam()) << " text";
    const std::string expected = Expected(row);
    EXPECT_EQ(platform_.GetText(edit_), expected);
    // The user's edit is reported when it changed the text, and only then.
    if (expected == Gbk(row.start)) {
      EXPECT_EQ(Edits(), 0);
    } else {
      EXPECT_GE(Edits(), 1);
    }
  }
}

TEST_P(EveryWayIn, CaseConversionAppliesAndAReadOnlyBoxTakesNothing) {
  const struct {
    const char* what;
    int case_conversion;
    bool read_only;
    const char* entered;
    const char* held;
  } rows[] = {
      {"to upper case", 2, false, "ab1", "AB1"},
      {"to lower case", 1, false, "CD2", "cd2"},
      {"Chinese is left as it is", 2, false, "身a", "身A"},
      {"read-only", 0, true, "12", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Restyle([&](ControlStyle& style) {
      style.edit.case_conversion = row.case_conversion;
      style.edit.read_only = row.read_only;
    });
    platform_.SetFocus(edit_);
    platform_.SetText(edit_, "");
    recorder_.notes.clear();
    if (!Enter(row.entered)) GTEST_SKIP() << "the box takes no " << NameOf(GetParam()) << " text";
    EXPECT_EQ(platform_.GetText(edit_), Gbk(row.held));
  }
}

TEST_P(EveryWayIn, ADisabledBoxTakesNothing) {
  platform_.SetText(edit_, "xy");
  platform_.SetEnabled(edit_, false);
  if (!Enter("9")) GTEST_SKIP() << "the box takes no " << NameOf(GetParam()) << " text";
  EXPECT_EQ(platform_.GetText(edit_), "xy");
  EXPECT_EQ(Edits(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryWayIn,
                         ::testing::Values(Way::kTyped, Way::kPasted, Way::kComposed, Way::kDropped,
                                           Way::kSetFromOutside),
                         [](const ::testing::TestParamInfo<Way>& way) {
                           return std::string(NameOf(way.param));
                         });

// --- The program's texts ---------------------------------------------------------------------

TEST_F(EditBox, TextRoundTripsInGbk) {
  const std::string texts[] = {"", "1.75", Gbk("身高"), Gbk("我的身高： 1.75"),
                               std::string(300, '9')};
  for (const std::string& text : texts) {
    platform_.SetText(edit_, text);
    EXPECT_EQ(platform_.GetText(edit_), text);
  }
  EXPECT_EQ(Edits(), 0);
}

TEST_F(EditBox, BytesWithoutGbkMeaningReadBackAsQuestionMarks) {
  const struct {
    std::string odd, read_back;
  } rows[] = {
      {"A\x81", "A?"},       // a lead byte without its trail
      {"\x81\x20Z", "? Z"},  // a lead byte with a trail no character has
      {"\xFF\xFF", "??"},    // bytes no GBK text has
      {Gbk("身") + "\xFF", Gbk("身") + "?"},
  };
  for (const auto& row : rows) {
    platform_.SetText(edit_, row.odd);
    EXPECT_EQ(platform_.GetText(edit_), row.read_back);
  }
  platform_.SetText(edit_, "\xFF");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 0}));
  platform_.SetSelection(edit_, {0, 5});
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 1}));
}

TEST_F(EditBox, TheProgramsTextIsNeverCutAndReportsNoEdit) {
  platform_.SetText(edit_, "123456789");
  EXPECT_EQ(platform_.GetText(edit_), "123456789");
  platform_.SetSelection(edit_, {9, 0});
  platform_.ReplaceSelection(edit_, "0");
  EXPECT_EQ(platform_.GetText(edit_), "1234567890");
  EXPECT_EQ(Edits(), 0);
  // The user can still delete, but not add.
  driver_.Type(edit_, "1");
  EXPECT_EQ(platform_.GetText(edit_), "1234567890");
  driver_.PressKey(edit_, "Backspace");
  EXPECT_EQ(platform_.GetText(edit_), "123456789");
  EXPECT_EQ(Edits(), 1);
  // Backspace takes a Chinese character whole.
  platform_.SetText(edit_, Gbk("1身"));
  platform_.SetSelection(edit_, {3, 0});
  driver_.PressKey(edit_, "Backspace");
  EXPECT_EQ(platform_.GetText(edit_), "1");
}

TEST_F(EditBox, SelectionsAreInGbkBytes) {
  platform_.SetText(edit_, Gbk("a身b"));                        // bytes 0, 1-2, 3
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 0}));  // the caret starts at the start
  const struct {
    Selection set, read_back;
  } rows[] = {
      {{1, 2}, {1, 2}}, {{2, 2}, {1, 3}},  // an offset inside a character stands for its start
      {{2, 9}, {1, 3}},                    // to the end
      {{0, 4}, {0, 4}}, {{4, 0}, {4, 0}},
  };
  for (const auto& row : rows) {
    platform_.SetSelection(edit_, row.set);
    EXPECT_EQ(platform_.GetSelection(edit_), row.read_back)
        << row.set.start << "+" << row.set.length;
  }
  platform_.SetSelection(edit_, {1, 2});
  platform_.ReplaceSelection(edit_, Gbk("高高"));  // the program's text: not cut
  EXPECT_EQ(platform_.GetText(edit_), Gbk("a高高b"));
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{5, 0}));
  EXPECT_EQ(Edits(), 0);
}

TEST_F(EditBox, TheSelectionSurvivesTheFocusGoingElsewhere) {
  platform_.SetText(edit_, "1234");
  platform_.SetSelection(edit_, {1, 2});
  platform_.SetFocus(other_);
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{1, 2}));
  platform_.SetSelection(edit_, {0, 3});
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 3}));
  platform_.SetFocus(edit_);
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 3}));
  driver_.Type(edit_, "9");
  EXPECT_EQ(platform_.GetText(edit_), "94");
}

// Where the toolkit cannot change a style in place the box is rebuilt: nobody may tell.
TEST_F(EditBox, ARestyleToMultiLineKeepsEverythingAboutTheBox) {
  platform_.SetText(edit_, "12");
  platform_.SetSelection(edit_, {1, 1});
  const std::vector<Handle> stacking = driver_.Stacking(window_);
  ASSERT_EQ(stacking.size(), 2u);
  recorder_.notes.clear();
  for (const bool multi_line : {true, false}) {
    SCOPED_TRACE(multi_line ? "to multi-line" : "back to a single line");
    Restyle([&](ControlStyle& style) { style.edit.multi_line = multi_line; });
    EXPECT_TRUE(platform_.IsAlive(edit_));
    EXPECT_EQ(platform_.GetText(edit_), "12");
    EXPECT_EQ(platform_.GetGeometry(edit_), (Rect{88, 56, 72, 25}));
    EXPECT_TRUE(platform_.IsVisible(edit_));
    EXPECT_EQ(platform_.GetFocus(), edit_);
    EXPECT_EQ(driver_.Stacking(window_), stacking);
    EXPECT_TRUE(recorder_.notes.empty()) << recorder_.notes.front();
  }
  driver_.Type(edit_, "345");
  EXPECT_EQ(platform_.GetText(edit_).size(), 4u);  // the limit came along
}

TEST_F(EditBox, AStyleCanDisableTheBox) {
  Restyle([](ControlStyle& style) { style.disabled = true; });
  EXPECT_FALSE(platform_.IsEnabled(edit_));
  Restyle([](ControlStyle&) {});
  EXPECT_TRUE(platform_.IsEnabled(edit_));
}

}  // namespace
}  // namespace conformance
