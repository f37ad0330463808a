// The edit box at the window system's edge: GBK texts and selections over a UTF-16 control,
// another program's texts and changes held to the byte limit, and the restyle that needs a new
// window. What a box takes by each way in is the conformance suite's.
#include "platform/win32/edit_box.h"  // WindowText

#include "platform/win32/native.h"
#include "tests/conformance/fixture.h"

namespace platform::win32 {
namespace {

using conformance::Gbk;
using testing_support::Recorder;

class EditBoxTest : public conformance::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    window_ = MakeWindow();
    edit_ = MakeEdit(window_, {88, 56, 72, 25}, 4);
    ShowAll(window_, {edit_});
    platform_.SetFocus(edit_);
    recorder_.notes.clear();
  }
  int Edits() const { return recorder_.Count(Recorder::Note("edited", edit_)); }
  HWND Native(Handle handle) { return NativeWindow(platform_, handle); }

  Handle window_ = 0;
  Handle edit_ = 0;
};

// The window system holds the UTF-16 of the program's GBK texts.
TEST_F(EditBoxTest, TextsCrossInGbk) {
  platform_.SetText(edit_, Gbk("身高"));
  EXPECT_EQ(WindowText(Native(edit_)), L"\x8EAB\x9AD8");
  platform_.SetText(window_, Gbk("信息："));
  EXPECT_EQ(WindowText(Native(window_)), L"\x4FE1\x606F\xFF1A");
}

// The program's byte offsets are the EDIT's UTF-16 positions, both ways.
TEST_F(EditBoxTest, SelectionsAreInGbkBytes) {
  platform_.SetText(edit_, Gbk("a身b"));  // bytes 0, 1-2, 3
  DWORD start = 0;
  DWORD end = 0;
  platform_.SetSelection(edit_, {1, 2});
  SendMessageW(Native(edit_), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 2u);
  platform_.SetSelection(edit_, {2, 9});  // inside 身: from its start, to the end
  SendMessageW(Native(edit_), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 3u);
  SendMessageW(Native(edit_), EM_SETSEL, 2, 3);
  EXPECT_EQ(platform_.GetSelection(edit_), (Selection{3, 1}));
}

// Another program's WM_SETTEXT (or a screen reader's, through oleacc) is the user's change of the
// whole text: the box takes what it would take of a paste with nothing kept, and keeps its text
// when none of it fits.
TEST_F(EditBoxTest, TextFromOutsideIsHeldToTheLimit) {
  platform_.SetText(edit_, "60");
  SendMessageW(Native(edit_), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"123456"));
  EXPECT_EQ(platform_.GetText(edit_), "1234");
  EXPECT_EQ(Edits(), 1);
  SendMessageW(Native(edit_), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\xD55C"));
  EXPECT_EQ(platform_.GetText(edit_), "1234");
  SendMessageW(Native(edit_), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\x200B"));
  EXPECT_EQ(platform_.GetText(edit_), "1234");
  EXPECT_EQ(Edits(), 1);
  SendMessageW(Native(edit_), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"6\x02"));
  EXPECT_EQ(platform_.GetText(edit_), "6");
  SendMessageW(Native(edit_), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"72\r\n9"));
  EXPECT_EQ(platform_.GetText(edit_), "72");
  EXPECT_EQ(Edits(), 3);
}

// Any other way into the box (another program's EM_REPLACESEL, the box's own menu, undo) is
// checked after the fact, at EN_CHANGE: a change that makes the text longer than the limit or
// brings a character the box does not hold is taken back, with the selection as it was.
TEST_F(EditBoxTest, OtherChangesAreTakenBackWhenTheyBreakTheRules) {
  platform_.SetText(edit_, "60");
  const auto replace = [&](const wchar_t* text) {
    SendMessageW(Native(edit_), EM_SETSEL, 2, 2);
    SendMessageW(Native(edit_), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
  };
  for (const wchar_t* refused : {L"123", L"\xD55C", L"\x02"}) {  // too long, no GBK form, unshown
    replace(refused);
    EXPECT_EQ(platform_.GetText(edit_), "60");
    EXPECT_EQ(platform_.GetSelection(edit_), (Selection{2, 0}));
  }
  EXPECT_EQ(Edits(), 0);
  replace(L"kg");
  EXPECT_EQ(platform_.GetText(edit_), "60kg");
  EXPECT_EQ(Edits(), 1);
}

// The box of the new style is a new EDIT (ES_MULTILINE cannot change in place); the old one goes.
TEST_F(EditBoxTest, AStyleThatNeedsANewWindowGetsANewEdit) {
  platform_.SetText(edit_, "1.75");
  HWND before = Native(edit_);
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.tab_stop = true;
  style.edit.max_bytes = 4;
  style.edit.multi_line = true;
  platform_.SetControlStyle(edit_, style);
  HWND after = Native(edit_);
  EXPECT_NE(after, before);
  EXPECT_FALSE(IsWindow(before));
  EXPECT_TRUE(GetWindowLongPtrW(after, GWL_STYLE) & ES_MULTILINE);
  EXPECT_EQ(WindowText(after), L"1.75");
  EXPECT_EQ(::GetFocus(), after);
}

}  // namespace
}  // namespace platform::win32
