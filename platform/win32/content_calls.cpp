// Texts, edit-box selections and control styles, in GBK bytes.
#include <algorithm>

#include "platform/win32/backend.h"
#include "platform/win32/button.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/edit_text.h"
#include "platform/win32/gbk_wide.h"

namespace platform::win32 {

// Carries texts, selections and styles between the program and its windows, choosing by the kind
// of control. The program counts in GBK bytes and the windows in UTF-16 units, so text and offsets
// are converted on the way in and out. Each call looks its handle up first; an unknown one is
// ignored or gives an empty result.
void Win32Platform::SetText(Handle handle, std::string_view text) {
  Entry* entry = context_.Find(handle);
  if (entry == nullptr) return;
  const std::wstring wide = GbkToWide(text);
  switch (entry->kind) {
    case Kind::kEditBox:
      SetEditText(*entry, wide);
      break;
    case Kind::kLabel:
      // Painted from the GBK text; the window's own text is what screen readers read.
      entry->label_text = std::string(text);
      SetWindowTextW(entry->hwnd, wide.c_str());
      InvalidateRect(entry->hwnd, nullptr, FALSE);
      break;
    case Kind::kTopLevel:
    case Kind::kOwner:
    case Kind::kButton:
      SetWindowTextW(entry->hwnd, wide.c_str());
      break;
  }
}

std::string Win32Platform::GetText(Handle handle) {
  Entry* entry = context_.Find(handle);
  if (entry == nullptr) return std::string();
  // A label gives back the exact bytes it was set with; the other kinds go through UTF-16, where a
  // character without a GBK form comes back as '?'.
  if (entry->kind == Kind::kLabel) return entry->label_text;
  return ToGbk(WindowText(entry->hwnd));
}

Selection Win32Platform::GetSelection(Handle edit) {
  Entry* entry = context_.Find(edit, Kind::kEditBox);
  if (entry == nullptr) return Selection{};
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(entry->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(entry->hwnd);
  // Both ends are measured from the start of the text. With one letter, one Chinese character and
  // another letter, selecting the middle one gives units 1 to 2, hence start 1 and length 2.
  const int from = ByteOffsetOf(text, start);
  return Selection{from, ByteOffsetOf(text, std::max(start, end)) - from};
}

void Win32Platform::SetSelection(Handle edit, const Selection& selection) {
  Entry* entry = context_.Find(edit, Kind::kEditBox);
  if (entry == nullptr) return;
  const std::wstring text = WindowText(entry->hwnd);
  const int total = GbkBytes(text);
  // Out-of-range values are pulled into the text: with 5 bytes in all, start 4 and length 10
  // select bytes 4 to 5. An offset in the middle of a two-byte character moves back to its start.
  const int start = std::clamp(selection.start, 0, total);
  const int end = std::clamp(start + std::max(0, selection.length), start, total);
  SendMessageW(entry->hwnd, EM_SETSEL, IndexOfByteOffset(text, start),
               static_cast<LPARAM>(IndexOfByteOffset(text, end)));
  // EM_SETSEL does not scroll by itself, so the caret could stay out of view.
  SendMessageW(entry->hwnd, EM_SCROLLCARET, 0, 0);
}

void Win32Platform::ReplaceSelection(Handle edit, std::string_view text) {
  if (Entry* entry = context_.Find(edit, Kind::kEditBox))
    ReplaceEditSelection(*entry, GbkToWide(text));
}

void Win32Platform::SetControlStyle(Handle control, const ControlStyle& style) {
  Entry* entry = context_.Find(control);
  if (entry == nullptr) return;
  switch (entry->kind) {
    case Kind::kEditBox:
      // Gets the handle, not the entry, because the change may build a new window and bind the
      // handle to it; it also stores the style itself.
      ChangeEditStyle(context_, control, style);
      return;
    case Kind::kButton:
      // Stored first, since ApplyButtonStyle gets the style only through the entry.
      entry->style = style;
      ApplyButtonStyle(context_, *entry);
      return;
    case Kind::kLabel:
      entry->style = style;
      EnableWindow(entry->hwnd, !style.disabled);
      return;
    case Kind::kTopLevel:
    case Kind::kOwner:
      return;
  }
}

}  // namespace platform::win32
