// Windows on the window system: the outer rectangle and the title as asked, what showing and
// destroying tell in the window system's order, the controls at another DPI, the window icons,
// and the question at the session's end. What every backend does with windows is the suite's.
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/control.h"   // RectInParent
#include "platform/win32/edit_box.h"  // WindowText
#include "platform/win32/native.h"
#include "resources/default_icon.h"
#include "tests/conformance/fixture.h"

namespace platform::win32 {
namespace {

using conformance::Gbk;
using testing_support::Recorder;

class Window : public conformance::Fixture {
 protected:
  HWND Native(Handle handle) { return NativeWindow(platform_, handle); }
};

// The window system's own rectangle is the outer one asked for, and its title the UTF-16 of the
// GBK title.
TEST_F(Window, TheWindowSystemHasTheOuterRectangleAndTheTitleAskedFor) {
  const Handle window = MakeWindow({100, 100, 338, 237}, Gbk("标题"));
  RECT outer{};
  GetWindowRect(Native(window), &outer);
  EXPECT_EQ(outer.left, 100);
  EXPECT_EQ(outer.top, 100);
  EXPECT_EQ(outer.right - outer.left, 338);
  EXPECT_EQ(outer.bottom - outer.top, 237);
  EXPECT_EQ(WindowText(Native(window)), L"\x6807\x9898");
}

// The first ShowWindow sends moves and size changes that change nothing: the listener hears only
// the activation. Destroying, the window loses the activation, then its focused control the
// focus, before it goes.
TEST_F(Window, ShowingAndDestroyingAreHeardInTheWindowSystemsOrder) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {88, 56, 72, 25});
  ShowAll(window, {edit});
  EXPECT_EQ(recorder_.notes, std::vector<std::string>{Recorder::Note("activated", window)});
  platform_.SetFocus(edit);
  recorder_.notes.clear();
  platform_.Destroy(window);
  const std::vector<std::string> expected = {
      Recorder::Note("deactivated", window), Recorder::Note("focus-out", edit),
      Recorder::Note("destroying", window), Recorder::Note("destroyed", window)};
  EXPECT_EQ(recorder_.notes, expected);
}

// A window that comes onto a screen of 144 DPI takes the rectangle the window system suggests;
// its controls go to their places and fonts at 1.5 times, and the program reads back the places
// it gave. Back on a screen of 96 DPI everything is as it was.
TEST_F(Window, OnAScreenOfAnotherDpiScalesItsControlsAndFontsAndReadsBackItsOwnPixels) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {88, 56, 72, 25});
  ControlStyle button_style;
  button_style.kind = ControlKind::kButton;
  const Handle button = platform_.CreateControl(button_style, window, 110, {248, 16, 64, 33});
  ShowAll(window, {edit, button});
  auto place = [&](Handle control) {
    const RECT r = RectInParent(Native(control));
    return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  auto font_height = [&](Handle control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Native(control), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    return font.lfHeight;
  };
  ASSERT_EQ(place(edit), (Rect{88, 56, 72, 25}));
  ASSERT_EQ(font_height(edit), -12);

  RECT suggested{150, 120, 150 + 504, 120 + 352};
  SendMessageW(Native(window), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  RECT outer{};
  GetWindowRect(Native(window), &outer);
  EXPECT_EQ(outer.left, 150);
  EXPECT_EQ(outer.right - outer.left, 504);
  EXPECT_EQ(outer.bottom - outer.top, 352);
  EXPECT_EQ(place(edit), (Rect{132, 84, 108, 38}));   // 37.5 rounds up
  EXPECT_EQ(place(button), (Rect{372, 24, 96, 50}));  // 49.5 too
  EXPECT_EQ(font_height(edit), -18);
  EXPECT_EQ(font_height(button), -18);
  EXPECT_EQ(platform_.GetGeometry(edit), (Rect{88, 56, 72, 25}));
  EXPECT_EQ(platform_.GetGeometry(button), (Rect{248, 16, 64, 33}));
  platform_.SetGeometry(edit, {88, 60, 72, 25});
  EXPECT_EQ(place(edit), (Rect{132, 90, 108, 38}));
  EXPECT_EQ(platform_.GetGeometry(edit), (Rect{88, 60, 72, 25}));
  const Size client = platform_.ClientSize(window);
  RECT inside{};
  GetClientRect(Native(window), &inside);
  EXPECT_EQ(client.width, MulDiv(inside.right, 96, 144));
  EXPECT_EQ(client.height, MulDiv(inside.bottom, 96, 144));

  RECT back{100, 100, 100 + 338, 100 + 237};
  SendMessageW(Native(window), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
  EXPECT_EQ(place(edit), (Rect{88, 60, 72, 25}));
  EXPECT_EQ(place(button), (Rect{248, 16, 64, 33}));
  EXPECT_EQ(font_height(edit), -12);
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{100, 100, 338, 237}));
}

// The pixels of an icon's colour image, as 0xAARRGGBB.
std::vector<std::uint32_t> PixelsOf(HICON icon, int size) {
  ICONINFO parts{};
  if (icon == nullptr || !GetIconInfo(icon, &parts)) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
  HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, parts.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &info,
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  if (rows != size) pixels.clear();
  return pixels;
}

TEST_F(Window, ShowsTheIconsItIsGivenWithTheirPixelsAndAlpha) {
  const Handle window = MakeWindow();
  const std::span<const IconImage> images = program::DefaultIcon();
  const IconHandle large = platform_.CreateIcon(images[1]);
  const IconHandle small = platform_.CreateIcon(images[0]);
  platform_.SetIcons(window, large, small);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Native(window), WM_GETICON, ICON_BIG, 0)),
            NativeIcon(platform_, large));
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Native(window), WM_GETICON, ICON_SMALL, 0)),
            NativeIcon(platform_, small));

  const std::vector<std::uint32_t> pixels = PixelsOf(NativeIcon(platform_, large), 32);
  ASSERT_EQ(pixels.size(), 32u * 32u);
  int wrong = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) wrong += pixels[i] != images[1].pixels[i];
  EXPECT_EQ(wrong, 0);
  platform_.DestroyIcon(large);
  platform_.DestroyIcon(small);
  EXPECT_EQ(NativeIcon(platform_, large), nullptr);
}

// The window class carries the program's icon group (this test program has it too) at the
// system's sizes, for the title bar, the task bar and Alt+Tab before any WM_SETICON.
TEST_F(Window, ItsClassCarriesTheProgramsIconAtTheSystemsSizes) {
  const Handle window = MakeWindow();
  for (const auto& [index, metric] :
       {std::pair{GCLP_HICON, SM_CXICON}, {GCLP_HICONSM, SM_CXSMICON}}) {
    const int size = GetSystemMetrics(metric);
    SCOPED_TRACE(std::to_string(size) + " px");
    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(Native(window), index));
    ASSERT_NE(icon, nullptr);
    const std::vector<std::uint32_t> pixels = PixelsOf(icon, size);
    std::vector<std::uint32_t> drawn;
    program::DrawIcon(size, drawn);
    EXPECT_EQ(pixels, drawn);
  }
}

TEST_F(Window, AnswersTheSessionsEndOnceForAllItsWindowsAndClosesNothing) {
  const Handle window = MakeWindow();
  const Handle owner = platform_.CreateOwnerWindow();
  windows_.push_back(owner);
  ShowAll(window);
  // Plays the system's part: SendMessageW returns only when the window has answered, so the notes
  // can be counted right after it.
  auto query = [&](Handle to) { return SendMessageW(Native(to), WM_QUERYENDSESSION, 0, 0); };
  // WM_ENDSESSION closes a round of questions; FALSE says that the session goes on after all.
  auto settle = [&](WPARAM ending) {
    for (Handle to : {window, owner}) SendMessageW(Native(to), WM_ENDSESSION, ending, 0);
  };
  recorder_.notes.clear();

  // Windows asks each top-level window in turn: the listener once.
  EXPECT_EQ(query(window), TRUE);
  // The second window repeats the answer given for the first, so the count stays at 1.
  EXPECT_EQ(query(owner), TRUE);
  EXPECT_EQ(recorder_.Count("session-ending"), 1);
  settle(FALSE);  // another program refused: the session goes on

  recorder_.may_end_session = false;
  // The round before was settled, so the listener is asked again and the count goes to 2.
  EXPECT_EQ(query(owner), FALSE);
  EXPECT_EQ(recorder_.Count("session-ending"), 2);
  // A refusal ends that question; the next one is asked anew.
  recorder_.may_end_session = true;
  // No WM_ENDSESSION came after the refusal, yet the listener is asked a third time: a remembered
  // refusal would give FALSE here and leave the count at 2.
  EXPECT_EQ(query(window), TRUE);
  EXPECT_EQ(recorder_.Count("session-ending"), 3);
  settle(FALSE);

  // The whole list is compared, so a close or destroy note from any of the rounds would fail here
  // too.
  EXPECT_EQ(recorder_.notes, std::vector<std::string>(3, "session-ending"));
  EXPECT_TRUE(platform_.IsAlive(window) && platform_.IsAlive(owner));
  EXPECT_TRUE(IsWindowVisible(Native(window)));
}

}  // namespace
}  // namespace platform::win32
