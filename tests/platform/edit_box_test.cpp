// The Qt edit boxes beyond the conformance suite: what a box shows of odd bytes, the look of
// its styles on the QLineEdit, the multi-line QPlainTextEdit with its CR LF lines, Qt's own paste
// key, and texts set by assistive technology without undo steps or memory.
#include <malloc.h>

#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

constexpr char kShenGbk[] = "\xC9\xED";       // 身
constexpr char kGaoGbk[] = "\xB8\xDF";        // 高
constexpr char kShenUtf8[] = "\xE8\xBA\xAB";  // 身
constexpr char kGaoUtf8[] = "\xE9\xAB\x98";   // 高
constexpr char kTiUtf8[] = "\xE4\xBD\x93";    // 体

class EditBoxTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    window_ = MakeWindow();
    edit_ = MakeEdit(window_, {88, 56, 72, 25}, 4);
    ShowAll(window_, {edit_});
    platform_.SetFocus(edit_);
    recorder_.notes.clear();
  }
  int Edits() const { return recorder_.Count(Recorder::Note("edited", edit_)); }

  Handle window_ = 0, edit_ = 0;
};

TEST_F(EditBoxTest, BytesWithoutGbkMeaningShowAsReplacement) {
  const std::string fffd = "\xEF\xBF\xBD";
  const struct {
    std::string odd, shown;
  } cases[] = {
      {"A\x81", "A" + fffd},
      {"\x81\x20Z", fffd + " Z"},
      {"\xFF\xFF", fffd + fffd},
      {std::string("\xC9\xED\xFF", 3), "\xE8\xBA\xAB" + fffd},  // 身, then junk
  };
  for (const auto& c : cases) {
    platform_.SetText(edit_, c.odd);
    EXPECT_EQ(qt_.Facts(edit_).shown_text, c.shown);
  }
}

TEST_F(EditBoxTest, ShiftInsertPastesLikeCtrlV) {
  qt_.SetClipboardText(std::string(kShenUtf8) + kGaoUtf8 + kTiUtf8);
  qt_.PressKey(edit_, "Shift+Ins");
  EXPECT_EQ(platform_.GetText(edit_), std::string(kShenGbk) + kGaoGbk);
  EXPECT_EQ(Edits(), 1);
}

TEST_F(EditBoxTest, DefaultLookIsBlackOnWhiteInTheDefaultFont) {
  const WidgetFacts facts = qt_.Facts(edit_);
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
  WidgetFacts facts = qt_.Facts(edit_);
  EXPECT_EQ(facts.class_name, "QLineEdit");
  EXPECT_FALSE(facts.has_frame);
  EXPECT_EQ(facts.text_color, Rgb(0, 0, 255));
  EXPECT_EQ(facts.back_color, Rgb(255, 255, 0));
  EXPECT_EQ(facts.alignment, HorizontalAlignment::kRight);

  style.edit.password = true;
  style.edit.read_only = true;
  platform_.SetControlStyle(edit_, style);
  facts = qt_.Facts(edit_);
  EXPECT_TRUE(facts.password);
  EXPECT_TRUE(facts.read_only);
}

TEST_F(EditBoxTest, MultiLineBoxIsAPlainTextEditWithCrLfLines) {
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.edit.multi_line = true;
  style.edit.max_bytes = 6;
  platform_.SetControlStyle(edit_, style);
  EXPECT_EQ(qt_.Facts(edit_).class_name, "QPlainTextEdit");

  // Lines cross with CR LF, and a line break counts two bytes against the limit.
  platform_.SetText(edit_, "a\r\nb");
  EXPECT_EQ(platform_.GetText(edit_), "a\r\nb");
  platform_.SetSelection(edit_, {4, 0});
  qt_.PressKey(edit_, "Return");
  qt_.TypeText(edit_, "cd");
  EXPECT_EQ(platform_.GetText(edit_), "a\r\nb\r\n");
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{6, 0}));
  EXPECT_EQ(Edits(), 1);

  style.edit.multi_line = false;
  platform_.SetControlStyle(edit_, style);
  EXPECT_EQ(qt_.Facts(edit_).class_name, "QLineEdit");
}

TEST_F(EditBoxTest, AssistiveTechnologyOnAMultiLineBoxKeepsTabsAndLineBreaks) {
  const struct {
    const char* set;   // UTF-8, the whole text as assistive technology sets it
    const char* held;  // GBK
  } cases[] = {
      // Tabs and line breaks (two bytes each), nothing else of the kind.
      {"a\tb\x07\nc", "a\tb\r\nc"},
      {"\xE8\xBA\xAB\xE9\xAB\x98\r\n12", "\xC9\xED\xB8\xDF\r\n"},  // 身高 CR LF 12
      {"", ""},
  };
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.edit.max_bytes = 6;
  style.edit.multi_line = true;
  platform_.SetControlStyle(edit_, style);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    platform_.SetText(edit_, "xy");
    recorder_.notes.clear();
    qt_.SetTextAsAssistant(edit_, c.set);
    EXPECT_EQ(platform_.GetText(edit_), c.held);
    EXPECT_GE(Edits(), 1);  // a user's edit
  }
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
    qt_.TypeText(edit_, "9");
    for (const char* set : {"1.75", "1.6", "2"}) qt_.SetTextAsAssistant(edit_, set);
    qt_.PressKey(edit_, "Ctrl+Z");
    EXPECT_EQ(platform_.GetText(edit_), "2");
    qt_.TypeText(edit_, "5");
    EXPECT_EQ(platform_.GetText(edit_), "25");
    qt_.PressKey(edit_, "Ctrl+Z");
    EXPECT_EQ(platform_.GetText(edit_), "2");
  }
}

// A screen reader that keeps setting a box costs no memory: an undo step per set would keep
// about a hundred bytes each.
TEST_F(EditBoxTest, ManyTextsSetByAssistiveTechnologyKeepTheHeapFlat) {
  constexpr int kSets = 20000;
  const char* texts[] = {"1.75", "1.6", "2", "60"};
  for (int i = 0; i < 100; ++i) qt_.SetTextAsAssistant(edit_, texts[i % 4]);
  qt_.ProcessEvents();
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < kSets; ++i) qt_.SetTextAsAssistant(edit_, texts[i % 4]);
  qt_.ProcessEvents();
  const std::size_t after = mallinfo2().uordblks;
  EXPECT_LT(after, before + kSets * 8) << "the heap grew by " << (after - before) << " bytes";
}

}  // namespace
}  // namespace platform::qt
