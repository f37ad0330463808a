// What an edit box keeps for its byte limit: typing, pasting and input-method results are
// fitted to the limit before they reach the box; any other way text gets in (the box's own
// menu, undo, a message from another program) is checked after the fact and undone when it made
// the text longer than the limit, or longer than it was, or brought a character without a GBK
// form or one the box does not show (a control or invisible format character).
#pragma once

#include <string>

#include "platform/win32/edit_text.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

struct EditGuard {
  // The style the box takes input by (limit, lines, case, read-only).
  EditStyle style;
  // Above 0 while the program itself changes the text.
  int programmatic = 0;
  // The text as it stands after the last change that was let through.
  std::wstring accepted;
  // The selection before the message now being handled changed the text.
  DWORD before_start = 0;
  DWORD before_end = 0;
  int depth = 0;
};

}  // namespace platform::win32
