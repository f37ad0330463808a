// The peer of bmi.exe's start-up: the same window written directly on the Win32 API, as a small
// program would be without any frame: a fixed 338 x 237 window centred on the screen with three
// edit boxes, eight static labels and the button 计算, a 12-pixel CJK font (16 pixels for the
// green band), the program's icon and the focus in the first box.
#include <windows.h>

namespace {

// Registers a window class, builds the window and its controls from a table and runs the message
// loop until the window is destroyed. The green brush and the band's handle are set while the
// window is still hidden, so WindowProc has both when ShowWindow leads to the first painting.
// CjkFont picks its face by asking the system for each candidate in turn. Escape and the close
// button both lead to WM_DESTROY, whose quit message ends the loop.
HFONT CjkFont(int height) {
  // The faces bmi.exe asks for, in its order; the first one the system has.
  const wchar_t* const faces[] = {L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun",
                                  L"WenQuanYi Micro Hei", L"Noto Sans CJK SC"};
  HDC dc = GetDC(nullptr);
  const wchar_t* chosen = L"MS Shell Dlg";
  for (const wchar_t* face : faces) {
    LOGFONTW wanted{};
    // Zero would mean ANSI_CHARSET; this value matches the face whatever character sets it covers.
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
          *reinterpret_cast<bool*>(data) = true;
          // One hit proves the face is there, so zero ends the enumeration.
          return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    if (found) {
      chosen = face;
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  // A negative height gives the size of the characters themselves; a positive one would include
  // the internal leading and make them smaller.
  return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                     chosen);
}

HWND band = nullptr;
HBRUSH green = nullptr;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == band) {
        // This colours the ground behind the letters, while the returned brush fills the rest of
        // the control.
        SetBkColor(reinterpret_cast<HDC>(wparam), RGB(0, 255, 0));
        return reinterpret_cast<LRESULT>(green);
      }
      break;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

struct Child {
  const wchar_t* kind;
  const wchar_t* text;
  int left, top, width, height;
  DWORD style;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.lpfnWndProc = WindowProc;
  kind.hInstance = instance;
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  kind.hIcon = static_cast<HICON>(LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON, 32, 32, 0));
  kind.hIconSm = static_cast<HICON>(LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON, 16, 16, 0));
  kind.lpszClassName = L"BareWindow";
  RegisterClassExW(&kind);
  green = CreateSolidBrush(RGB(0, 255, 0));

  // The size is that of the whole frame, caption included; on a 1920 x 1080 screen the window
  // lands at (791, 421). Without WS_VISIBLE it stays hidden while the controls are added.
  HWND window = CreateWindowExW(
      0, L"BareWindow", L"",
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
      (GetSystemMetrics(SM_CXSCREEN) - 338) / 2, (GetSystemMetrics(SM_CYSCREEN) - 237) / 2, 338,
      237, nullptr, nullptr, instance, nullptr);
  HFONT font = CjkFont(12);
  const DWORD label = SS_LEFT | SS_CENTERIMAGE;
  const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  // A \x escape takes in every hex digit after it, so "BMI" after \x7684 starts a new literal, or
  // its B would join the escape. Digits that directly follow \xFF1A are written as escapes for the
  // same reason.
  const Child children[] = {
      {L"BUTTON", L"\x8BA1\x7B97", 248, 16, 64, 32, WS_TABSTOP | BS_PUSHBUTTON},
      {L"STATIC",
       L"\x504F\x7626  <18.4            \x8FC7\x91CD  24.0~27.9\r\n\x6B63\x5E38  18.5~23.9        "
       L"\x80A5\x80D6  >=28.0",
       0, 168, 344, 56, SS_LEFT},
      {L"STATIC", L"\x6807\x51C6\xFF1A\x4E2D\x56FD\x6807\x51C6", 184, 128, 112, 32, label},
      {L"STATIC", L"\x5355\x4F4D\xFF1A\x5343\x514B \xFF08\x4F8B\xFF1A\x36\x30\xFF09", 184, 88, 128,
       32, label},
      {L"STATIC", L"\x5355\x4F4D\xFF1A\x7C73 \xFF08\x4F8B\xFF1A\x31.75\xFF09", 184, 56, 128, 32,
       label},
      {L"EDIT", L"", 88, 136, 72, 25, edit | WS_DISABLED},
      {L"EDIT", L"", 88, 96, 72, 25, edit},
      {L"EDIT", L"", 88, 56, 72, 25, edit},
      {L"STATIC", L"BMI \x6570\x636E\xFF1A", 16, 136, 60, 32, label},
      {L"STATIC", L"\x6211\x7684\x4F53\x91CD\xFF1A", 16, 96, 60, 32, label},
      {L"STATIC", L"\x6211\x7684\x8EAB\x9AD8\xFF1A", 16, 56, 60, 32, label},
      {L"STATIC",
       L"\x7B80\x5355\x7684"
       L"BMI\x8BA1\x7B97\x5DE5\x5177\xFF0C\x514D\x5F97\x6BCF\x6B21\x6253\x5F00\x7F51\x9875",
       8, 16, 224, 24, label},
  };
  HWND first_box = nullptr;
  for (const Child& child : children) {
    HWND hwnd =
        CreateWindowExW(0, child.kind, child.text, WS_CHILD | WS_VISIBLE | child.style, child.left,
                        child.top, child.width, child.height, window, nullptr, instance, nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (child.kind[0] == L'E') {
      SendMessageW(hwnd, EM_SETLIMITTEXT, 4, 0);
      // Each edit box overwrites this, so the last one in the table, at top 56, gets the focus.
      // Reordering the rows could hand it to the disabled box.
      first_box = hwnd;
    }
    // The band is recognised by its top alone, so moving it in the table means changing this test
    // too.
    if (child.top == 168) {
      band = hwnd;
      SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(CjkFont(16)), FALSE);
    }
  }
  ShowWindow(window, SW_SHOW);
  SetFocus(first_box);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Key messages go to the focused control, at first an edit box, and not to WindowProc, so
    // Escape is caught here before dispatch.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) DestroyWindow(window);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
