// The edit box: the standard EDIT control behind a window procedure of ours that keeps the GBK
// byte limit and reports focus changes.
#pragma once

#include <string_view>

#include "platform/win32/context.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The window style of an edit box.
DWORD EditWindowStyle(const ControlStyle& style);
// Creates the EDIT control of `handle`, hidden, and binds it.
HWND CreateEditBox(Context& context, Handle handle, const ControlStyle& style, HWND parent,
                   int child_id, const RECT& rect);
// What can change without a new window: colours, font, password character, limit.
void ApplyEditStyle(Context& context, Entry& entry);
// The style of a live box; a new window takes its handle when its window style must change.
void ChangeEditStyle(Context& context, Handle handle, const ControlStyle& style);

// The program's own changes: never cut, never reported as edits.
void SetEditText(Entry& entry, std::wstring_view text);
void ReplaceEditSelection(Entry& entry, std::wstring_view text);

// EN_CHANGE: the user's change stands (and is reported) or is undone.
void EditChanged(Context& context, Handle handle);
// WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC: the box's colours.
LRESULT EditColors(Entry& entry, HDC dc);

std::wstring WindowText(HWND hwnd);

}  // namespace platform::win32
