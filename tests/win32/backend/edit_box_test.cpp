// The edit box at the backend's edge: GBK texts and selections over a UTF-16 control, the byte
// limit on what the user enters, the program's own text never cut, and changes from outside the
// keyboard held to the same limit.
#include "platform/win32/edit_box.h"  // WindowText

#include <cstring>
#include <cwchar>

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
  // What typing does: one WM_CHAR per UTF-16 unit.
  void Type(const std::wstring& text) {
    for (wchar_t unit : text) SendMessageW(Native(edit_), WM_CHAR, unit, 1);
  }
  int Edits() const { return recorder_.Count(Recorder::Note("edited", edit_)); }
  HWND Native(Handle handle) { return NativeWindow(platform_, handle); }

  Handle window_ = 0;
  Handle edit_ = 0;
};

TEST_F(EditBoxTest, TextsCrossInGbk) {
  const std::string height = Gbk("身高");
  platform_.SetText(edit_, height);
  EXPECT_EQ(WindowText(Native(edit_)), L"\x8EAB\x9AD8");
  EXPECT_EQ(platform_.GetText(edit_), height);
  platform_.SetText(window_, Gbk("信息："));
  EXPECT_EQ(WindowText(Native(window_)), L"\x4FE1\x606F\xFF1A");
  EXPECT_EQ(platform_.GetText(window_), Gbk("信息："));
  EXPECT_EQ(Edits(), 0);  // the program's own texts are no edits
}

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
  platform_.ReplaceSelection(edit_, Gbk("高高"));  // the program's text: not cut
  EXPECT_EQ(WindowText(Native(edit_)), L"a\x8EAB\x9AD8\x9AD8");
  EXPECT_EQ(Edits(), 0);
}

TEST_F(EditBoxTest, TypingStopsAtTheLimitInGbkBytes) {
  Type(L"1.755");
  EXPECT_EQ(platform_.GetText(edit_), "1.75");
  EXPECT_EQ(Edits(), 4);
  platform_.SetText(edit_, "");
  Type(L"\x8EAB\x9AD8x");  // 身高x: two bytes each
  EXPECT_EQ(WindowText(Native(edit_)), L"\x8EAB\x9AD8");
  platform_.SetText(edit_, "");
  Type(
      L"\xD55C"
      L"1\xD83D\xDE00"
      L"2");  // a Hangul syllable and an emoji have no GBK form
  EXPECT_EQ(platform_.GetText(edit_), "12");
  platform_.SetText(edit_, "");
  Type(
      L"\x02\x1b\x7f\x85"
      L"1.7\t\r");  // control characters are never held: none shows
  EXPECT_EQ(platform_.GetText(edit_), "1.7");
}

// What a paste or an input method's result brings: the first line, without the characters a box
// does not show, as much of it as fits.
TEST_F(EditBoxTest, TextEnteredAtOnceTakesTheFirstLineOfWhatShowsAndFits) {
  const struct {
    const wchar_t* entered;
    const char* held;
  } rows[] = {
      {L"123456", "1234"},
      {L"\x01\x02\x1b"
       L"1.7",
       "1.7"},
      {L"\x200B"
       L"1.7",
       "1.7"},  // an invisible format character, as copied from a web page
      {L"6\r\n0", "6"},
      {L"6\t0", "6"},
      {L"\x8EAB\x9AD8x", "\xC9\xED\xB8\xDF"},  // 身高
      {L"1\xD55C"
       L"2",
       "1"},
  };
  for (const auto& row : rows) {
    platform_.SetText(edit_, "");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (wcslen(row.entered) + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(data), row.entered, bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    SendMessageW(Native(edit_), WM_PASTE, 0, 0);
    EXPECT_EQ(platform_.GetText(edit_), row.held) << "row " << (&row - rows);
  }
}

TEST_F(EditBoxTest, TheProgramsTextIsNeverCutAndTheUserMayShortenIt) {
  platform_.SetText(edit_, "123456");
  EXPECT_EQ(platform_.GetText(edit_), "123456");
  SendMessageW(Native(edit_), EM_SETSEL, 6, 6);
  Type(L"7");
  EXPECT_EQ(platform_.GetText(edit_), "123456");
  Type(L"\b");
  EXPECT_EQ(platform_.GetText(edit_), "12345");
  EXPECT_EQ(Edits(), 1);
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

TEST_F(EditBoxTest, AStyleThatNeedsANewWindowKeepsHandleTextAndFocus) {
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
  EXPECT_EQ(platform_.GetText(edit_), "1.75");
  EXPECT_EQ(platform_.GetFocus(), edit_);
  EXPECT_TRUE(platform_.IsVisible(edit_));
  EXPECT_TRUE(recorder_.notes.empty()) << recorder_.notes.front();  // nothing to hear of it
}

}  // namespace
}  // namespace platform::win32
