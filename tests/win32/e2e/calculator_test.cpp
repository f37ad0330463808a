// bmi.exe as a Windows user meets it: the window centred at its size with its controls and the
// focus in the first box, the table of calculations typed in and answered, the four-byte limit of
// the boxes on every way text gets in, the end by Esc and Alt+F4 with exit code 0, and the
// run-time error box of a program without its window with exit code -1, and --version and --help
// answered on a pipe, in a file and on the console of the program that started it, without a
// window. Everything is read back through the window system (WM_GETTEXT, window styles and
// places) or from the other end of the output, not from the screen.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "resources/default_icon.h"
#include "tests/win32/e2e/remote.h"

namespace {

using namespace std::chrono_literals;
using e2e::Wide;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// What the test prints of a text: UTF-8, so that the Chinese reads.
std::string Shown(const std::wstring& text) { return "\"" + e2e::Utf8(text) + "\""; }

struct Row {
  std::wstring height, weight, index, verdict;  // verdict empty: no box
};

std::vector<Row> Calculations() {
  std::ifstream file(Env("BMI_CALCULATIONS"), std::ios::binary);
  std::vector<Row> rows;
  std::string line;
  bool header = true;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::wstring> fields;
    std::stringstream parts(line);
    std::string field;
    while (std::getline(parts, field, '\t')) fields.push_back(Wide(field));
    fields.resize(4);
    rows.push_back({fields[0], fields[1], fields[2], fields[3] == L"-" ? L"" : fields[3]});
  }
  return rows;
}

// The program on screen: its window and the controls the tests use.
class OnScreen : public testing::Test {
 protected:
  void SetUp() override {
    program_ = std::make_unique<e2e::Process>(Env("BMI_WIN32_PROGRAM"));
    ASSERT_TRUE(program_->started()) << Env("BMI_WIN32_PROGRAM");
    window_ = e2e::WaitForWindow(program_->id(), L"BmiWindow");
    ASSERT_NE(window_, nullptr) << "no window";
    dpi_ = e2e::DpiOf(window_);
    for (HWND child : e2e::ChildrenOf(window_)) {
      const RECT place = e2e::PlaceOf(child);
      if (e2e::ClassOf(child) == L"Edit" && place.left == Scaled(88)) {
        if (place.top == Scaled(56)) height_ = child;
        if (place.top == Scaled(96)) weight_ = child;
        if (place.top == Scaled(136)) index_ = child;
      }
      if (e2e::ClassOf(child) == L"Button") button_ = child;
    }
    ASSERT_TRUE(height_ && weight_ && index_ && button_) << "the boxes and the button";
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(window_) == height_; }))
        << "the focus in the height box";
  }

  // Empties a box the way a user does: click into it, select all of it, delete.
  void Clear(HWND box) {
    ClickInto(box);
    e2e::PressKey(VK_END);
    e2e::PressKey(VK_HOME, true);
    e2e::PressKey(VK_DELETE);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::TextOf(box).empty(); })) << "emptied";
  }
  void ClickInto(HWND control) {
    const RECT place = e2e::PlaceOf(control);
    e2e::ClickAt(window_, (place.left + place.right) / 2, (place.top + place.bottom) / 2);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(window_) == control; }))
        << "the focus in the control";
  }
  // The window is the one the keyboard goes to (again, after a message box).
  void WaitForTheKeyboard() {
    ASSERT_TRUE(e2e::WaitUntil([&] {
      return GetForegroundWindow() == window_ && IsChild(window_, e2e::FocusOf(window_));
    })) << "the window's focus";
  }
  // The box shows `expected` after input, also a little later (for input that changes nothing).
  void ExpectText(HWND box, const std::wstring& expected) {
    e2e::WaitUntil([&] { return e2e::TextOf(box) == expected; }, 3s);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Shown(e2e::TextOf(box)), Shown(expected));
  }

  // A length of the window's description on the screen.
  int Scaled(int length) const { return e2e::Scaled(length, dpi_); }

  std::unique_ptr<e2e::Process> program_;
  UINT dpi_ = 96;
  HWND window_ = nullptr;
  HWND height_ = nullptr;
  HWND weight_ = nullptr;
  HWND index_ = nullptr;
  HWND button_ = nullptr;
};

std::wstring BoxText(HWND box) {
  for (HWND child : e2e::ChildrenOf(box))
    if (e2e::ClassOf(child) == L"Static" && !e2e::TextOf(child).empty()) return e2e::TextOf(child);
  return std::wstring();
}

std::vector<std::wstring> ButtonsOf(HWND box) {
  std::vector<std::wstring> captions;
  for (HWND child : e2e::ChildrenOf(box))
    if (e2e::ClassOf(child) == L"Button") captions.push_back(e2e::TextOf(child));
  return captions;
}

SIZE IconSize(HICON icon) {
  ICONINFO parts{};
  BITMAP bitmap{};
  if (icon == nullptr || !GetIconInfo(icon, &parts)) return SIZE{};
  GetObjectW(parts.hbmColor != nullptr ? parts.hbmColor : parts.hbmMask, sizeof bitmap, &bitmap);
  if (parts.hbmColor != nullptr) DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  return SIZE{bitmap.bmWidth, bitmap.bmHeight};
}

TEST_F(OnScreen, TheWindowOpensCentredAtItsSizeWithItsControls) {
  RECT outer{};
  GetWindowRect(window_, &outer);
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  // At 96 DPI the stored outer size; at any other, the client area of 96 DPI in proportion, in
  // the window system's frame of that DPI.
  const SIZE frame = e2e::OuterSizeAround(window_, SIZE{0, 0}, 96);
  const SIZE client{Scaled(338 - frame.cx), Scaled(237 - frame.cy)};
  const SIZE outer_size = e2e::OuterSizeAround(window_, client, dpi_);
  RECT inside{};
  GetClientRect(window_, &inside);
  std::printf("at %u DPI: outer %ldx%ld, client area %ldx%ld\n", dpi_, outer.right - outer.left,
              outer.bottom - outer.top, inside.right, inside.bottom);
  EXPECT_EQ(inside.right, client.cx);
  EXPECT_EQ(inside.bottom, client.cy);
  EXPECT_EQ(outer.right - outer.left, dpi_ == 96 ? 338 : outer_size.cx);
  EXPECT_EQ(outer.bottom - outer.top, dpi_ == 96 ? 237 : outer_size.cy);
  // Centred in the program's pixels (the screen's size at 96 DPI), and placed in proportion.
  EXPECT_EQ(outer.left, Scaled((MulDiv(width, 96, static_cast<int>(dpi_)) - 338) / 2));
  EXPECT_EQ(outer.top, Scaled((MulDiv(height, 96, static_cast<int>(dpi_)) - 237) / 2));
  EXPECT_EQ(Shown(e2e::TextOf(window_)), Shown(L""));

  // A fixed frame with a title bar, the system menu and a minimise box, and no maximise box.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  // The labels show their texts from GBK; each takes what it painted as its window text.
  std::vector<HWND> label_windows;
  int edits = 0;
  int buttons = 0;
  for (HWND child : e2e::ChildrenOf(window_)) {
    const std::wstring kind = e2e::ClassOf(child);
    if (kind == L"Static") label_windows.push_back(child);
    edits += kind == L"Edit";
    buttons += kind == L"Button";
  }
  EXPECT_EQ(edits, 3);
  EXPECT_EQ(buttons, 1);
  std::vector<std::wstring> labels;
  e2e::WaitUntil([&] {
    labels.clear();
    for (HWND label : label_windows) labels.push_back(e2e::TextOf(label));
    return std::none_of(labels.begin(), labels.end(), [](auto& t) { return t.empty(); });
  });
  std::vector<std::wstring> expected = {
      Wide("简单的BMI计算工具，免得每次打开网页"),
      Wide("我的身高："),
      Wide("我的体重："),
      Wide("BMI 数据："),
      Wide("单位：米 （例：1.75）"),
      Wide("单位：千克 （例：60）"),
      Wide("标准：中国标准"),
      Wide("偏瘦  <18.4            过重  24.0~27.9\r\n正常  18.5~23.9        肥胖  >=28.0\r\n")};
  std::sort(labels.begin(), labels.end());
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(labels.size(), expected.size());
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Shown(labels[i]), Shown(expected[i]));

  EXPECT_EQ(Shown(e2e::TextOf(button_)), Shown(L"\x8BA1\x7B97"));  // 计算
  const RECT button = e2e::PlaceOf(button_);
  EXPECT_EQ(button.left, Scaled(248));
  EXPECT_EQ(button.top, Scaled(16));
  EXPECT_EQ(button.right - button.left, Scaled(64));
  EXPECT_EQ(button.bottom - button.top, Scaled(32));
  EXPECT_TRUE(IsWindowEnabled(height_));
  EXPECT_TRUE(IsWindowEnabled(weight_));
  EXPECT_FALSE(IsWindowEnabled(index_));

  const std::string artifacts = Env("BMI_ARTIFACTS");
  if (!artifacts.empty()) {
    CreateDirectoryW(e2e::WindowsPath(artifacts).c_str(), nullptr);
    std::this_thread::sleep_for(300ms);  // the caret and the last paint
    // Only what the program draws: the title bar is the window system's, in the system's fonts.
    EXPECT_TRUE(e2e::SaveScreen(e2e::ClientOnScreen(window_),
                                e2e::WindowsPath(artifacts + "/main_window.bmp")));
  }
  e2e::PressKey(VK_ESCAPE);
  EXPECT_EQ(program_->Wait(), 0u);
}

// What a screen reader on Windows finds: the controls in the window's z-order line by line, each
// box directly below the label that names it (the window's description stacks them otherwise, but
// none of them overlap), at their places (at the window's DPI), and the names and roles that
// Active Accessibility gives them from that.
TEST_F(OnScreen, ScreenReadersFindTheControlsInReadingOrderAndTheBoxesNamedByTheirLabels) {
  struct Expected {
    const wchar_t* kind;
    RECT place;        // left, top, width and height, as the description has them
    std::string text;  // a label's or the button's, UTF-8
  };
  const Expected order[] = {
      {L"Static", {8, 16, 224, 24}, "简单的BMI计算工具，免得每次打开网页"},
      {L"Button", {248, 16, 64, 32}, "计算"},
      {L"Static", {16, 56, 60, 32}, "我的身高："},
      {L"Edit", {88, 56, 72, 25}, ""},
      {L"Static", {184, 56, 128, 32}, "单位：米 （例：1.75）"},
      {L"Static", {16, 96, 60, 32}, "我的体重："},
      {L"Edit", {88, 96, 72, 25}, ""},
      {L"Static", {184, 88, 128, 32}, "单位：千克 （例：60）"},
      {L"Static", {16, 136, 60, 32}, "BMI 数据："},
      {L"Edit", {88, 136, 72, 25}, ""},
      {L"Static", {184, 128, 112, 32}, "标准：中国标准"},
      {L"Static",
       {0, 168, 344, 56},
       "偏瘦  <18.4            过重  24.0~27.9\r\n正常  18.5~23.9        肥胖  >=28.0\r\n"},
  };
  std::vector<HWND> stacked;
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT))
    stacked.push_back(child);
  ASSERT_EQ(stacked.size(), std::size(order));
  ASSERT_TRUE(e2e::WaitUntil([&] { return !e2e::TextOf(stacked[0]).empty(); })) << "painted";
  for (std::size_t i = 0; i < stacked.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i + 1) + " from the top");
    const RECT place = e2e::PlaceOf(stacked[i]);
    EXPECT_EQ(e2e::Utf8(e2e::ClassOf(stacked[i])), e2e::Utf8(order[i].kind));
    // At the window's DPI, each in proportion.
    EXPECT_EQ(place.left, Scaled(order[i].place.left));
    EXPECT_EQ(place.top, Scaled(order[i].place.top));
    EXPECT_EQ(place.right - place.left, Scaled(order[i].place.right));
    EXPECT_EQ(place.bottom - place.top, Scaled(order[i].place.bottom));
    if (!order[i].text.empty()) {
      EXPECT_EQ(Shown(e2e::TextOf(stacked[i])), Shown(Wide(order[i].text)));
    }
  }
  // Each box's label is the window just above it, and it is static text to the window system.
  for (HWND box : {height_, weight_, index_}) {
    HWND label = GetWindow(box, GW_HWNDPREV);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(SendMessageW(label, WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
    wchar_t real[64] = {};
    RealGetWindowClassW(label, real, 64);
    EXPECT_EQ(e2e::Utf8(real), "Static");
  }
  // Wine's proxies give the label and the button the generic role of a client area (Windows:
  // static text, push button): for them only the name is asked.
  const struct {
    HWND control;
    const char* name;
    long role;  // 0: not asked
  } named[] = {
      {height_, "我的身高：", ROLE_SYSTEM_TEXT},
      {weight_, "我的体重：", ROLE_SYSTEM_TEXT},
      {index_, "BMI 数据：", ROLE_SYSTEM_TEXT},
      {GetWindow(height_, GW_HWNDPREV), "我的身高：", 0},
      {button_, "计算", 0},
  };
  // mingw-w64's import library defines another IID_IAccessible; this is the interface's own.
  constexpr IID kAccessible = {
      0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
  CoInitialize(nullptr);
  for (const auto& control : named) {
    SCOPED_TRACE(control.name);
    IAccessible* accessible = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(control.control, static_cast<DWORD>(OBJID_CLIENT),
                                         kAccessible, reinterpret_cast<void**>(&accessible)),
              S_OK);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    EXPECT_EQ(accessible->get_accName(self, &name), S_OK);
    EXPECT_EQ(Shown(name != nullptr ? std::wstring(name) : L""), Shown(Wide(control.name)));
    SysFreeString(name);
    VARIANT role{};
    if (control.role != 0) {
      EXPECT_EQ(accessible->get_accRole(self, &role), S_OK);
      EXPECT_EQ(role.vt, VT_I4);
      EXPECT_EQ(role.lVal, control.role);
    }
    accessible->Release();
  }
  CoUninitialize();
  e2e::PressKey(VK_ESCAPE);
  EXPECT_EQ(program_->Wait(), 0u);
}

TEST_F(OnScreen, TheTableOfCalculations) {
  const std::vector<Row> rows = Calculations();
  ASSERT_GT(rows.size(), 20u) << Env("BMI_CALCULATIONS");
  int answered = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + Shown(row.height) + " " +
                 Shown(row.weight));
    // Each click must be seen by its own result.
    ASSERT_TRUE(i == 0 || rows[i - 1].index != row.index) << "the table repeats an index";
    Clear(height_);
    e2e::TypeText(row.height);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::TextOf(height_) == row.height; }))
        << Shown(e2e::TextOf(height_));
    e2e::PressKey(VK_TAB);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(window_) == weight_; })) << "Tab";
    e2e::PressKey(VK_END);
    e2e::PressKey(VK_HOME, true);
    e2e::PressKey(VK_DELETE);
    e2e::TypeText(row.weight);
    ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::TextOf(weight_) == row.weight; }))
        << Shown(e2e::TextOf(weight_));
    const RECT button = e2e::PlaceOf(button_);
    e2e::ClickAt(window_, (button.left + button.right) / 2, (button.top + button.bottom) / 2);

    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::TextOf(index_) == row.index; }))
        << Shown(e2e::TextOf(index_)) << " for " << Shown(row.index);
    if (row.verdict.empty()) {
      std::this_thread::sleep_for(300ms);  // a box would be on screen right after the index
      EXPECT_TRUE(e2e::WindowsOf(program_->id(), L"#32770").empty()) << "a box opened";
      continue;
    }
    HWND box = e2e::WaitForWindow(program_->id(), L"#32770");
    ASSERT_NE(box, nullptr) << "no verdict box";
    EXPECT_EQ(Shown(e2e::TextOf(box)), Shown(Wide("信息：")));
    EXPECT_EQ(Shown(BoxText(box)), Shown(row.verdict));
    EXPECT_EQ(ButtonsOf(box), std::vector<std::wstring>{L"\x786E\x5B9A"});  // 确定
    // Task-modal: the window takes no input while the box is open.
    EXPECT_FALSE(IsWindowEnabled(window_));
    // Closed by Enter, by Esc and by a click on 确定, in turn.
    switch (answered++ % 3) {
      case 0:
        e2e::PressKey(VK_RETURN);
        break;
      case 1:
        e2e::PressKey(VK_ESCAPE);
        break;
      default: {
        HWND ok = GetDlgItem(box, IDOK);
        const RECT place = e2e::PlaceOf(ok);
        e2e::ClickAt(box, (place.left + place.right) / 2, (place.top + place.bottom) / 2);
        break;
      }
    }
    ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }))
        << "the box stays";
    ASSERT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(window_) != 0; }));
    WaitForTheKeyboard();
  }
  e2e::PressKey(VK_ESCAPE);
  EXPECT_EQ(program_->Wait(), 0u);
}

// The verdict box has no owner, so the window system would let the disabled main window come in
// front of it (the task bar, Alt+Tab); brought forward, the main window hands the front to the box.
TEST_F(OnScreen, TheVerdictBoxStaysInFrontWhenTheWindowIsBroughtForward) {
  e2e::TypeText(L"1.75");
  e2e::PressKey(VK_TAB);
  e2e::TypeText(L"60");
  const RECT button = e2e::PlaceOf(button_);
  e2e::ClickAt(window_, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
  HWND box = e2e::WaitForWindow(program_->id(), L"#32770");
  ASSERT_NE(box, nullptr) << "no verdict box";
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);  // as the program shows it: no owner
  auto in_front = [&] {
    RECT place{};
    GetWindowRect(box, &place);
    const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    return GetForegroundWindow() == box && GetAncestor(WindowFromPoint(centre), GA_ROOT) == box;
  };
  ASSERT_TRUE(e2e::WaitUntil(in_front, 3s)) << "the box is not in front at first";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    e2e::ClickAt(window_, 40, 100);  // on the disabled window
    SetForegroundWindow(window_);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(e2e::WaitUntil(in_front, 3s)) << "in front: " << GetForegroundWindow()
                                              << ", the box " << box << ", the window " << window_;
    EXPECT_FALSE(IsWindowEnabled(window_));
  }
  e2e::PressKey(VK_RETURN);
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }))
      << "Enter did not close the box";
  WaitForTheKeyboard();
  e2e::PressKey(VK_ESCAPE);
  EXPECT_EQ(program_->Wait(), 0u);
}

// The four bytes of GBK text a box takes from the user, whatever way the text comes.
TEST_F(OnScreen, TheBoxesTakeFourGbkBytesOnEveryWayIn) {
  e2e::TypeText(L"1.755");
  ExpectText(height_, L"1.75");
  Clear(height_);
  e2e::TypeText(Wide("身高x"));  // two bytes each
  ExpectText(height_, Wide("身高"));
  Clear(height_);
  // No GBK form: a Hangul syllable and a character beyond the BMP are refused like a fifth byte.
  e2e::TypeText(Wide("한1😀2"));
  ExpectText(height_, L"12");

  // Pasting takes what fits, up to the first line break.
  auto set_clipboard = [](const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
  };
  Clear(weight_);
  set_clipboard(L"123456");
  e2e::PressKey('V', false, true);
  ExpectText(weight_, L"1234");
  e2e::PressKey(VK_LEFT, true);
  e2e::PressKey(VK_LEFT, true);  // "34" selected: two bytes stay
  set_clipboard(Wide("身高"));
  e2e::PressKey(VK_INSERT, true);
  ExpectText(weight_, Wide("12身"));
  Clear(weight_);
  set_clipboard(L"6\r\n0");
  SendMessageW(weight_, WM_PASTE, 0, 0);  // what the box's own menu does
  ExpectText(weight_, L"6");

  // Text from outside the keyboard: an input method's characters and another program's text.
  PostMessageW(weight_, WM_IME_CHAR, L'0', 0);
  ExpectText(weight_, L"60");
  e2e::TypeText(L".5");
  ExpectText(weight_, L"60.5");
  PostMessageW(weight_, WM_IME_CHAR, L'1', 0);
  ExpectText(weight_, L"60.5");
  // Another program's text is the whole text, as far as it fits, or none of it.
  SendMessageW(weight_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"123456"));
  ExpectText(weight_, L"1234");
  SendMessageW(weight_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\xD55C"));
  ExpectText(weight_, L"1234");
  SendMessageW(weight_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"72"));
  ExpectText(weight_, L"72");

  e2e::PressKey(VK_ESCAPE);
  EXPECT_EQ(program_->Wait(), 0u);
}

// The frame's keys reach it before the controls: Tab and Shift+Tab cycle the two boxes and the
// button (never the disabled index box), and Enter starts nothing.
TEST_F(OnScreen, TabAndShiftTabCycleTheBoxesAndTheButtonAndEnterDoesNothing) {
  auto focus_after = [&](WORD key, bool shift, HWND expected) {
    e2e::PressKey(key, shift);
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(window_) == expected; }, 3s))
        << (shift ? "Shift+" : "") << key;
  };
  focus_after(VK_TAB, false, weight_);
  focus_after(VK_TAB, false, button_);
  focus_after(VK_TAB, false, height_);
  focus_after(VK_TAB, true, button_);
  focus_after(VK_TAB, true, weight_);
  e2e::TypeText(L"60");
  e2e::PressKey(VK_RETURN);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(e2e::WindowsOf(program_->id(), L"#32770").empty()) << "Enter opened a box";
  EXPECT_EQ(Shown(e2e::TextOf(index_)), Shown(L""));
  EXPECT_EQ(e2e::FocusOf(window_), weight_);
  e2e::PressKey(VK_ESCAPE);
  EXPECT_EQ(program_->Wait(), 0u);
}

TEST_F(OnScreen, AltF4EndsTheProgramWithExitCodeZero) {
  e2e::PressKey(VK_F4, false, false, true);
  EXPECT_EQ(program_->Wait(), 0u);
}

// The pixels of an icon as Windows decodes it, as 0xAARRGGBB.
std::vector<std::uint32_t> PixelsOf(HICON icon, int size) {
  ICONINFO parts{};
  if (icon == nullptr || !GetIconInfo(icon, &parts)) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, parts.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  return pixels;
}

// What Explorer and the window system read from bmi.exe: the icon group "DEFAULT_ICON" with the
// very pixels and alpha of the program's drawing at each of its sizes (the 256 px one a PNG), and
// the version 1.0.0.0.
TEST(ProgramFile, CarriesItsIconAndItsVersion) {
  const std::wstring file = e2e::WindowsPath(Env("BMI_WIN32_PROGRAM"));
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr) << e2e::Utf8(file);
  std::vector<std::uint32_t> drawn;
  for (const int size : program::kWindowsIconSizes) {
    SCOPED_TRACE(std::to_string(size) + " px");
    HICON icon = static_cast<HICON>(LoadImageW(module, L"DEFAULT_ICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(IconSize(icon).cx, size);
    const std::vector<std::uint32_t> pixels = PixelsOf(icon, size);
    program::DrawIcon(size, drawn);
    ASSERT_EQ(pixels.size(), drawn.size());
    int wrong = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) wrong += pixels[i] != drawn[i];
    EXPECT_EQ(wrong, 0);
    DestroyIcon(icon);
  }
  FreeLibrary(module);

  DWORD ignored = 0;
  std::vector<std::uint8_t> version(GetFileVersionInfoSizeW(file.c_str(), &ignored));
  ASSERT_FALSE(version.empty());
  ASSERT_TRUE(
      GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
  wchar_t* text = nullptr;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\080404B0\\ProductVersion",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_EQ(Shown(text), Shown(L"1.0.0.0"));
}

TEST(WithoutItsWindow, TheProgramShowsTheErrorBoxAndEndsWithMinusOne) {
  e2e::Process program(Env("BMI_WIN32_PROGRAM_WITHOUT_WINDOW"));
  ASSERT_TRUE(program.started());
  HWND box = e2e::WaitForWindow(program.id(), L"#32770");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Shown(e2e::TextOf(box)), Shown(Wide("错误")));
  EXPECT_EQ(Shown(BoxText(box)), Shown(Wide("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n")));
  EXPECT_EQ(ButtonsOf(box), std::vector<std::wstring>{L"\x786E\x5B9A"});  // 确定
  SetForegroundWindow(box);
  e2e::PressKey(VK_RETURN);
  EXPECT_EQ(program.Wait(), 0xFFFFFFFFu);
}

enum class Handles { kAsTheSystemGivesThem, kGiven, kNone };

// bmi.exe with `arguments` and its standard output (and error) to `out`, which it inherits, or
// with no standard handles at all; its exit code once it has ended, or STILL_ACTIVE when it has
// not ended within ten seconds.
DWORD RunWithOutput(const std::wstring& arguments, HANDLE out, HANDLE to_close = nullptr,
                    Handles handles = Handles::kGiven) {
  std::wstring command = L"\"" + e2e::WindowsPath(Env("BMI_WIN32_PROGRAM")) + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (handles != Handles::kAsTheSystemGivesThem) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = out;
  }
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, out != nullptr, 0, nullptr,
                      nullptr, &startup, &info))
    return STILL_ACTIVE;
  if (to_close != nullptr) CloseHandle(to_close);  // the writing end is the child's alone now
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(info.hProcess, 10000) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 1);
  GetExitCodeProcess(info.hProcess, &code);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return code;
}

std::string ReadAll(HANDLE handle) {
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(handle, buffer, sizeof buffer, &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  return bytes;
}

struct Answer {
  DWORD exit_code = STILL_ACTIVE;
  std::string output;
};

Answer ThroughAPipe(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherit, 1 << 16)) return {};
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  Answer answer;
  // The answer fits the pipe: the program never waits for the reader.
  answer.exit_code = RunWithOutput(arguments, write_end, write_end);
  answer.output = ReadAll(read_end);
  CloseHandle(read_end);
  return answer;
}

Answer ThroughAFile(const std::wstring& arguments) {
  wchar_t folder[MAX_PATH], name[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"bmi", 0, name);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  Answer answer;
  answer.exit_code = RunWithOutput(arguments, file);
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  answer.output = ReadAll(file);
  CloseHandle(file);
  DeleteFileW(name);
  return answer;
}

// The text of the Linux program, with Windows line ends.
const std::string kVersion = "bmi " BMI_VERSION "\r\n";

TEST(CommandLine, VersionAndHelpAreWrittenToAPipeOrAFileWithoutAWindow) {
  for (auto* way : {&ThroughAPipe, &ThroughAFile}) {
    SCOPED_TRACE(way == &ThroughAPipe ? "a pipe" : "a file");
    // The calculator would stay on screen: an exit of its own within the time is the answer.
    const Answer version = way(L"notes.txt --version --help");
    EXPECT_EQ(version.exit_code, 0u);
    EXPECT_EQ(version.output, kVersion);

    const Answer help = way(L"--help");
    EXPECT_EQ(help.exit_code, 0u);
    EXPECT_TRUE(help.output.starts_with("Usage: bmi [--help | --version]\r\n")) << help.output;
    EXPECT_NE(help.output.find("\r\n  --version  print the version and exit\r\n"),
              std::string::npos)
        << help.output;
    std::size_t bare = 0;
    for (std::size_t i = 0; i < help.output.size(); ++i)
      bare += help.output[i] == '\n' && (i == 0 || help.output[i - 1] != '\r');
    EXPECT_EQ(bare, 0u);
  }
}

// Started from a console program without a redirection (as cmd.exe starts it), bmi.exe writes to
// that program's console: here the driver's own, made new for the test and read back. Once with
// the standard handles the system gives a program of the Windows subsystem, once with none (the
// program then attaches to the console itself).
TEST(CommandLine, VersionGoesToTheConsoleOfTheProgramThatStartedIt) {
  const HANDLE saved[] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                          GetStdHandle(STD_ERROR_HANDLE)};
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  const DWORD exit_codes[] = {
      RunWithOutput(L"--version", nullptr, nullptr, Handles::kAsTheSystemGivesThem),
      RunWithOutput(L"--version", nullptr, nullptr, Handles::kNone)};
  std::wstring lines[2];
  for (SHORT row = 0; row < 2; ++row) {
    lines[row].assign(80, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, lines[row].data(), 80, COORD{0, row}, &read);
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen, &info);
  CloseHandle(screen);
  FreeConsole();
  SetStdHandle(STD_INPUT_HANDLE, saved[0]);
  SetStdHandle(STD_OUTPUT_HANDLE, saved[1]);
  SetStdHandle(STD_ERROR_HANDLE, saved[2]);

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "the handles the system gives" : "no handles");
    EXPECT_EQ(exit_codes[run], 0u);
    lines[run].resize(lines[run].find_last_not_of(L' ') + 1);
    EXPECT_EQ(Shown(lines[run]), Shown(Wide("bmi " BMI_VERSION)));
  }
  EXPECT_EQ(info.dwCursorPosition.Y, 2);  // each line was ended
  EXPECT_EQ(info.dwCursorPosition.X, 0);
}

}  // namespace
