// Edit boxes: GBK texts, the byte limit on what the user types, pastes and commits through an
// input method or sets through assistive technology, control characters never stored, program
// text never cut, TextEdited only for the user's edits, selections in GBK
// bytes, styles, and the rebuild as a multi-line box under the same handle.
#include <malloc.h>

#include "tests/platform/backend_fixture.h"

namespace platform::qt {
namespace {

// GBK and UTF-8 forms of the Chinese the tests type.
constexpr char kShenGbk[] = "\xC9\xED";            // 身
constexpr char kGaoGbk[] = "\xB8\xDF";             // 高
constexpr char kShenUtf8[] = "\xE8\xBA\xAB";       // 身
constexpr char kGaoUtf8[] = "\xE9\xAB\x98";        // 高
constexpr char kTiUtf8[] = "\xE4\xBD\x93";         // 体
constexpr char kEmojiUtf8[] = "\xF0\x9F\x98\x80";  // U+1F600, which GBK has no form for

class EditBoxTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    window_ = MakeWindow();
    edit_ = MakeEdit(window_, {88, 56, 72, 25}, 4);
    other_ = MakeEdit(window_, {88, 96, 72, 25});
    ShowAll(window_, {edit_, other_});
    platform_.SetFocus(edit_);
    recorder_.notes.clear();
  }
  int Edits() const { return recorder_.Count(Recorder::Note("edited", edit_)); }

  Handle window_ = 0, edit_ = 0, other_ = 0;
};

TEST_F(EditBoxTest, TextRoundTripsInGbk) {
  const std::string texts[] = {
      "",
      "1.75",
      std::string(kShenGbk) + kGaoGbk,
      "\xCE\xD2\xB5\xC4\xC9\xED\xB8\xDF\xA3\xBA 1.75",  // 我的身高： 1.75
      std::string(300, '9'),
  };
  for (const std::string& text : texts) {
    platform_.SetText(edit_, text);
    EXPECT_EQ(platform_.GetText(edit_), text);
  }
  EXPECT_EQ(Edits(), 0);
}

TEST_F(EditBoxTest, BytesWithoutGbkMeaningShowAsReplacementAndNeverCrash) {
  // A lead byte with no trail, a lead byte with an invalid trail, and bytes no GBK text has.
  struct Case {
    std::string odd, shown, read_back;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"A\x81", "A" + fffd, "A?"},
      {"\x81\x20Z", fffd + " Z", "? Z"},
      {"\xFF\xFF", fffd + fffd, "??"},
      {std::string("\xC9\xED\xFF", 3), "\xE8\xBA\xAB" + fffd, "\xC9\xED?"},  // 身, then junk
  };
  for (const Case& c : cases) {
    platform_.SetText(edit_, c.odd);
    EXPECT_EQ(driver_.Facts(edit_).shown_text, c.shown);
    EXPECT_EQ(platform_.GetText(edit_), c.read_back);
  }
  platform_.SetText(edit_, "\xFF");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 0}));
  platform_.SetSelection(edit_, {0, 5});
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 1}));
}

TEST_F(EditBoxTest, TypingStopsAtTheByteLimit) {
  driver_.TypeText(edit_, "12345");
  EXPECT_EQ(platform_.GetText(edit_), "1234");
  EXPECT_EQ(Edits(), 4);

  // A Chinese character takes two of the four bytes.
  platform_.SetText(edit_, "");
  driver_.TypeText(edit_, std::string(kShenUtf8) + kGaoUtf8 + kTiUtf8);
  EXPECT_EQ(platform_.GetText(edit_), std::string(kShenGbk) + kGaoGbk);

  platform_.SetText(edit_, "");
  driver_.TypeText(edit_, std::string("1") + kShenUtf8 + kGaoUtf8 + "2");
  EXPECT_EQ(platform_.GetText(edit_), std::string("1") + kShenGbk + "2");

  // A character without a GBK form is refused like one that does not fit.
  platform_.SetText(edit_, "");
  driver_.TypeText(edit_, std::string("1") + kEmojiUtf8 + "2");
  EXPECT_EQ(platform_.GetText(edit_), "12");
}

TEST_F(EditBoxTest, TypingOverASelectionCountsWhatItReplaces) {
  platform_.SetText(edit_, "1234");
  platform_.SetSelection(edit_, {1, 2});
  driver_.TypeText(edit_, kShenUtf8);
  EXPECT_EQ(platform_.GetText(edit_), std::string("1") + kShenGbk + "4");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{3, 0}));
}

TEST_F(EditBoxTest, InputMethodCommitsAreCutToTheLimit) {
  driver_.CommitInputMethod(edit_, std::string(kShenUtf8) + kGaoUtf8 + kTiUtf8);
  EXPECT_EQ(platform_.GetText(edit_), std::string(kShenGbk) + kGaoGbk);
  EXPECT_GE(Edits(), 1);

  // Nothing more fits; a commit over the selection replaces it.
  driver_.CommitInputMethod(edit_, "7");
  EXPECT_EQ(platform_.GetText(edit_), std::string(kShenGbk) + kGaoGbk);
  platform_.SetSelection(edit_, {0, 2});
  driver_.CommitInputMethod(edit_, "789");
  EXPECT_EQ(platform_.GetText(edit_), std::string("78") + kGaoGbk);
}

TEST_F(EditBoxTest, PastingTakesWhatFits) {
  driver_.SetClipboardText("123456");
  driver_.PressKey(edit_, "Ctrl+V");
  EXPECT_EQ(platform_.GetText(edit_), "1234");
  EXPECT_EQ(Edits(), 1);

  platform_.SetSelection(edit_, {0, 4});
  driver_.SetClipboardText(std::string(kShenUtf8) + kGaoUtf8 + kTiUtf8);
  driver_.PressKey(edit_, "Shift+Ins");
  EXPECT_EQ(platform_.GetText(edit_), std::string(kShenGbk) + kGaoGbk);

  // A single line takes the clipboard up to its first line break.
  platform_.SetText(edit_, "");
  driver_.SetClipboardText("12\r\n34");
  driver_.PressKey(edit_, "Ctrl+V");
  EXPECT_EQ(platform_.GetText(edit_), "12");
}

TEST_F(EditBoxTest, ProgramTextIsNeverCutAndReportsNoEdit) {
  platform_.SetText(edit_, "123456789");
  EXPECT_EQ(platform_.GetText(edit_), "123456789");
  platform_.SetSelection(edit_, {9, 0});
  platform_.ReplaceSelection(edit_, "0");
  EXPECT_EQ(platform_.GetText(edit_), "1234567890");
  EXPECT_EQ(Edits(), 0);
  // The user can still delete, but not add.
  driver_.TypeText(edit_, "1");
  EXPECT_EQ(platform_.GetText(edit_), "1234567890");
  driver_.PressKey(edit_, "Backspace");
  EXPECT_EQ(platform_.GetText(edit_), "123456789");
  EXPECT_EQ(Edits(), 1);
}

TEST_F(EditBoxTest, SelectionIsInGbkBytes) {
  platform_.SetText(edit_, std::string("a") + kShenGbk + "b");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 0}));  // the caret starts at the start
  platform_.SetSelection(edit_, {1, 2});
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{1, 2}));
  // An offset inside a character stands for its start.
  platform_.SetSelection(edit_, {2, 2});
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{1, 3}));
  platform_.SetSelection(edit_, {1, 2});
  platform_.ReplaceSelection(edit_, kGaoGbk);
  EXPECT_EQ(platform_.GetText(edit_), std::string("a") + kGaoGbk + "b");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{3, 0}));
}

TEST_F(EditBoxTest, SelectionSurvivesTheFocusGoingElsewhere) {
  platform_.SetText(edit_, "1234");
  platform_.SetSelection(edit_, {1, 2});
  platform_.SetFocus(other_);
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{1, 2}));
  platform_.SetSelection(edit_, {0, 3});
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 3}));
  platform_.SetFocus(edit_);
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{0, 3}));
  driver_.TypeText(edit_, "9");
  EXPECT_EQ(platform_.GetText(edit_), "94");
}

TEST_F(EditBoxTest, DefaultLookIsBlackOnWhiteInTheDefaultFont) {
  const WidgetFacts facts = driver_.Facts(edit_);
  EXPECT_EQ(facts.class_name, "QLineEdit");
  EXPECT_TRUE(facts.has_frame);
  EXPECT_EQ(facts.text_color, Rgb(0, 0, 0));
  EXPECT_EQ(facts.back_color, Rgb(255, 255, 255));
  EXPECT_EQ(facts.alignment, HorizontalAlignment::kLeft);
  EXPECT_EQ(facts.font_pixel_size, 12);
  EXPECT_FALSE(facts.read_only);
  EXPECT_FALSE(facts.password);
}

TEST_F(EditBoxTest, StylesChangeInPlace) {
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.edit.border = 0;
  style.edit.text_color = Rgb(0, 0, 255);
  style.edit.back_color = Rgb(255, 255, 0);
  style.edit.alignment = HorizontalAlignment::kRight;
  style.edit.case_conversion = 2;
  style.edit.max_bytes = 4;
  platform_.SetControlStyle(edit_, style);
  WidgetFacts facts = driver_.Facts(edit_);
  EXPECT_FALSE(facts.has_frame);
  EXPECT_EQ(facts.text_color, Rgb(0, 0, 255));
  EXPECT_EQ(facts.back_color, Rgb(255, 255, 0));
  EXPECT_EQ(facts.alignment, HorizontalAlignment::kRight);
  driver_.TypeText(edit_, "ab");
  EXPECT_EQ(platform_.GetText(edit_), "AB");

  style.edit.case_conversion = 1;
  style.edit.password = true;
  style.edit.read_only = true;
  platform_.SetControlStyle(edit_, style);
  facts = driver_.Facts(edit_);
  EXPECT_TRUE(facts.password);
  EXPECT_TRUE(facts.read_only);
  driver_.TypeText(edit_, "c");
  EXPECT_EQ(platform_.GetText(edit_), "AB");

  style.disabled = true;
  platform_.SetControlStyle(edit_, style);
  EXPECT_FALSE(platform_.IsEnabled(edit_));
}

TEST_F(EditBoxTest, MultiLineRebuildKeepsTheHandleAndEverythingAboutIt) {
  platform_.SetText(edit_, "12");
  const std::vector<Handle> stacking = driver_.StackingOrder(window_);
  recorder_.notes.clear();

  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.edit.multi_line = true;
  style.edit.max_bytes = 6;
  platform_.SetControlStyle(edit_, style);
  EXPECT_EQ(driver_.Facts(edit_).class_name, "QPlainTextEdit");
  EXPECT_EQ(platform_.GetText(edit_), "12");
  EXPECT_EQ(platform_.GetGeometry(edit_), (Rect{88, 56, 72, 25}));
  EXPECT_TRUE(platform_.IsVisible(edit_));
  EXPECT_EQ(platform_.GetFocus(), edit_);
  EXPECT_EQ(driver_.StackingOrder(window_), stacking);
  EXPECT_TRUE(recorder_.notes.empty());

  // Lines cross with CR LF, and a line break counts two bytes against the limit.
  platform_.SetText(edit_, "a\r\nb");
  EXPECT_EQ(platform_.GetText(edit_), "a\r\nb");
  platform_.SetSelection(edit_, {4, 0});
  driver_.PressKey(edit_, "Return");
  driver_.TypeText(edit_, "cd");
  EXPECT_EQ(platform_.GetText(edit_), "a\r\nb\r\n");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{6, 0}));
  EXPECT_EQ(Edits(), 1);

  // And back to a single line, with the same handle again.
  style.edit.multi_line = false;
  platform_.SetControlStyle(edit_, style);
  EXPECT_EQ(driver_.Facts(edit_).class_name, "QLineEdit");
  EXPECT_EQ(platform_.GetFocus(), edit_);
}

TEST_F(EditBoxTest, AssistiveTechnologyEditsAsTheUserDoesOnBothKindsOfBox) {
  struct Case {
    bool multi_line;
    const char* set;   // UTF-8, the whole text as assistive technology sets it
    const char* held;  // GBK
  };
  const Case cases[] = {
      {false, "1.75555", "1.7555"},
      {false,
       "\x01\x02\x1b"
       "1.7",
       "1.7"},
      {false, "1\t2", "1"},
      {false, "", ""},
      // A multi-line box keeps tabs and line breaks (two bytes each), nothing else of the kind.
      {true, "a\tb\x07\nc", "a\tb\r\nc"},
      {true, "\xE8\xBA\xAB\xE9\xAB\x98\r\n12", "\xC9\xED\xB8\xDF\r\n"},  // 身高 CR LF 12
      {true, "", ""},
  };
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.edit.max_bytes = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    style.edit.multi_line = c.multi_line;
    platform_.SetControlStyle(edit_, style);
    platform_.SetText(edit_, "xy");
    recorder_.notes.clear();
    driver_.SetTextAsAssistant(edit_, c.set);
    EXPECT_EQ(platform_.GetText(edit_), c.held);
    EXPECT_GE(Edits(), 1);  // a user's edit
  }
  platform_.SetText(edit_, "xy");
  platform_.SetEnabled(edit_, false);
  driver_.SetTextAsAssistant(edit_, "9");
  EXPECT_EQ(platform_.GetText(edit_), "xy");
}

// A text set from outside replaces the content as the program's own set does: Ctrl+Z brings back
// no earlier set, and what the user types after it is undone as ever.
TEST_F(EditBoxTest, TextSetByAssistiveTechnologyLeavesNoUndoStep) {
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.edit.max_bytes = 4;
  for (const bool multi_line : {false, true}) {
    SCOPED_TRACE(multi_line ? "multi-line" : "single line");
    style.edit.multi_line = multi_line;
    platform_.SetControlStyle(edit_, style);
    platform_.SetFocus(edit_);
    driver_.TypeText(edit_, "9");
    for (const char* set : {"1.75", "1.6", "2"}) driver_.SetTextAsAssistant(edit_, set);
    driver_.PressKey(edit_, "Ctrl+Z");
    EXPECT_EQ(platform_.GetText(edit_), "2");
    driver_.TypeText(edit_, "5");
    EXPECT_EQ(platform_.GetText(edit_), "25");
    driver_.PressKey(edit_, "Ctrl+Z");
    EXPECT_EQ(platform_.GetText(edit_), "2");
  }
}

// A screen reader that keeps setting a box costs no memory: an undo step per set would keep
// about a hundred bytes each.
TEST_F(EditBoxTest, ManyTextsSetByAssistiveTechnologyKeepTheHeapFlat) {
  constexpr int kSets = 20000;
  const char* texts[] = {"1.75", "1.6", "2", "60"};
  for (int i = 0; i < 100; ++i) driver_.SetTextAsAssistant(edit_, texts[i % 4]);
  driver_.ProcessEvents();
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < kSets; ++i) driver_.SetTextAsAssistant(edit_, texts[i % 4]);
  driver_.ProcessEvents();
  const std::size_t after = mallinfo2().uordblks;
  EXPECT_LT(after, before + kSets * 8) << "the heap grew by " << (after - before) << " bytes";
}

}  // namespace
}  // namespace platform::qt
