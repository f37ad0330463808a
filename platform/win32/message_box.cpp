// A thread-local CBT hook renames the box's buttons as it is activated, before it is drawn; the
// box keeps its own size, layout, keyboard and modality.
#include "platform/win32/message_box.h"

#include "platform/win32/gbk_wide.h"

namespace platform::win32 {
namespace {

struct Caption {
  int id;
  const wchar_t* text;
};
constexpr Caption kCaptions[] = {
    {IDOK, L"\x786E\x5B9A"},      // 确定
    {IDCANCEL, L"\x53D6\x6D88"},  // 取消
    {IDABORT, L"\x4E2D\x6B62"},   // 中止
    {IDRETRY, L"\x91CD\x8BD5"},   // 重试
    {IDIGNORE, L"\x5FFD\x7565"},  // 忽略
    {IDYES, L"\x662F"},           // 是
    {IDNO, L"\x5426"},            // 否
};
constexpr wchar_t kDefaultCaption[] = L"\x9519\x8BEF";  // 错误, as a Chinese desktop titles it

thread_local HHOOK hook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wparam);
    wchar_t kind[16] = {};
    GetClassNameW(box, kind, 16);
    if (lstrcmpW(kind, L"#32770") == 0) {
      for (const Caption& caption : kCaptions)
        if (HWND button = GetDlgItem(box, caption.id)) SetWindowTextW(button, caption.text);
      // Only the box itself: dialogs that its owner opens later keep their own captions.
      HHOOK done = hook;
      hook = nullptr;
      UnhookWindowsHookEx(done);
      return CallNextHookEx(nullptr, code, wparam, lparam);
    }
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

}  // namespace

int ShowMessageBox(HWND owner, const char* text, const char* caption, std::uint32_t flags) {
  const std::wstring shown = GbkToWide(text != nullptr ? text : "");
  const std::wstring title = caption != nullptr ? GbkToWide(caption) : kDefaultCaption;
  HWND was_active = GetActiveWindow();
  HHOOK outer = hook;
  hook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner, shown.c_str(), title.c_str(), flags);
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  hook = outer;
  // The window that was active before the box is active again, wherever the window system put
  // the activation when the box went away.
  if (was_active != nullptr && IsWindow(was_active) && IsWindowVisible(was_active) &&
      GetActiveWindow() != was_active)
    SetForegroundWindow(was_active);
  return answer;
}

}  // namespace platform::win32
