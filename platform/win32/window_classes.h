// The backend's own window classes and their window procedures: top-level windows and the hidden
// owner window.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

inline constexpr wchar_t kTopLevelClass[] = L"BmiWindow";
inline constexpr wchar_t kOwnerClass[] = L"BmiOwner";

// What the hidden owner window gets from another thread that asks for the end of the process;
// the exit code is the first parameter.
inline constexpr UINT kExitRequest = 0x83E7;
// Posted to a disabled top-level window of ours that was brought forward: the thread's enabled
// popup (a task-modal message box) comes in front of it again.
inline constexpr UINT kRaiseModalPopup = 0x83E8;

bool RegisterWindowClasses(HINSTANCE instance);
void UnregisterWindowClasses(HINSTANCE instance);

// After CreateWindowExW has returned: from now on moves and size changes are reported.
void NoteCreated(HWND hwnd);

}  // namespace platform::win32
