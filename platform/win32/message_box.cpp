// A thread-local CBT hook renames the box's buttons as it is activated, before it is drawn; the
// box keeps its own size, layout, keyboard and modality.
#include "platform/win32/message_box.h"

#include <string>

#include "platform/common/box_buttons.h"
#include "platform/types.h"
#include "platform/win32/gbk_wide.h"

namespace platform::win32 {
namespace {

// A caption of ours (UTF-8) as the window system takes it.
std::wstring Wide(const char* utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

thread_local HHOOK hook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wparam);
    wchar_t kind[16] = {};
    GetClassNameW(box, kind, 16);
    if (lstrcmpW(kind, L"#32770") == 0) {
      // The box's buttons have the answers' numbers as their ids (IDOK is 1, ... IDNO 7).
      for (int answer = box::kAnswerOk; answer <= box::kAnswerNo; ++answer)
        if (HWND button = GetDlgItem(box, answer))
          SetWindowTextW(button, Wide(CaptionOf(answer)).c_str());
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
  const std::wstring title = caption != nullptr ? GbkToWide(caption) : Wide(kDefaultBoxCaption);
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
