// The edit box and its byte limit, on every way text gets in: typed characters (WM_CHAR, also
// from VK_PACKET), input-method characters and results, pasting by keyboard, and a check after
// the fact for the rest (EN_CHANGE); a text that another program sets is fitted as the user's
// paste would be. What a box takes is platform/common/input_policy.h's; no way puts a control or
// invisible format character into a box.
#include "platform/win32/edit_box.h"

#include <imm.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/win32/control.h"
#include "platform/win32/gbk_wide.h"

namespace platform::win32 {
namespace {

constexpr wchar_t kCtrlV = 0x16;

EditGuard* GuardOf(HWND hwnd) {
  Context& context = TheContext();
  Entry* entry = context.Find(context.HandleOf(hwnd), Kind::kEditBox);
  return entry != nullptr ? &entry->edit : nullptr;
}

void Selected(HWND hwnd, DWORD& start, DWORD& end) {
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
}

// The bytes that stay when the selection is replaced.
int KeptBytes(HWND hwnd) {
  const std::wstring text = WindowText(hwnd);
  DWORD start = 0;
  DWORD end = 0;
  Selected(hwnd, start, end);
  start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
  end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
  return GbkBytes(text) - GbkBytes(std::wstring_view(text).substr(start, end - start));
}

// Characters a box must not hold: those without a GBK form and those it does not show.
int Unfit(std::wstring_view text, bool multi_line) {
  return UnfitCharacters(Utf16Of(text), multi_line);
}

// The control characters typed with Ctrl that are the box's own editing commands, not text:
// select all, copy, backspace, cut, undo (Ctrl+V pastes through Enter).
bool IsEditingKey(wchar_t unit) {
  return unit == 0x01 || unit == 0x03 || unit == L'\b' || unit == 0x18 || unit == 0x1A;
}

// A typed character, one UTF-16 unit: the unit the box is to take (in the style's case), or 0
// when it takes none. A single line takes no line break (and does not beep for one); in a
// multi-line box a new line is CR LF, two bytes, which the box makes of the unit itself.
wchar_t Accepted(HWND hwnd, const EditGuard& guard, wchar_t unit) {
  if (guard.style.read_only || IsEditingKey(unit)) return unit;  // the box decides itself
  const std::u16string part =
      FittingPart(std::u16string(1, static_cast<char16_t>(unit)), KeptBytes(hwnd), guard.style);
  if (part.empty()) return 0;
  return unit == L'\r' || unit == L'\n' ? unit : static_cast<wchar_t>(part[0]);
}

// Text the user enters at once (a paste, an input method's result): the part that fits.
void Enter(HWND hwnd, const EditGuard& guard, const std::wstring& text) {
  if (guard.style.read_only) return;
  const std::wstring part = WideOf(FittingPart(Utf16Of(text), KeptBytes(hwnd), guard.style));
  if (part.empty()) return;  // refused whole: nothing changes
  SendMessageW(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(part.c_str()));
}

// A WM_SETTEXT that is not the program's own (another program, a screen reader through oleacc):
// the part that fits becomes the whole text, as the user's change. Null when the text stays.
std::optional<std::wstring> FromOutside(HWND hwnd, const EditGuard& guard, LPARAM lparam) {
  if (guard.style.read_only || !IsWindowEnabled(hwnd)) return std::nullopt;
  const auto* chars = reinterpret_cast<const wchar_t*>(lparam);
  const std::optional<std::u16string> part =
      SetFromOutsidePart(Utf16Of(chars != nullptr ? chars : L""), guard.style);
  if (!part) return std::nullopt;
  std::wstring text = WideOf(*part);
  if (text == WindowText(hwnd)) return std::nullopt;
  return text;
}

std::wstring ClipboardText(HWND hwnd) {
  std::wstring text;
  if (!OpenClipboard(hwnd)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

std::wstring CompositionResult(HWND hwnd) {
  std::wstring result;
  HIMC context = ImmGetContext(hwnd);
  if (context == nullptr) return result;
  const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
  if (bytes > 0) {
    result.resize(static_cast<std::size_t>(bytes) / sizeof(wchar_t));
    ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), static_cast<DWORD>(bytes));
  }
  ImmReleaseContext(hwnd, context);
  return result;
}

bool ChangesText(UINT message) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_KEYDOWN:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_SETTEXT:
    case EM_REPLACESEL:
    case WM_CONTEXTMENU:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  EditGuard* guard = GuardOf(hwnd);
  if (guard == nullptr) return Forward(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_CHAR:
      if (static_cast<wchar_t>(wparam) == kCtrlV) {
        Enter(hwnd, *guard, ClipboardText(hwnd));
        return 0;
      }
      [[fallthrough]];
    case WM_IME_CHAR: {
      const wchar_t unit = Accepted(hwnd, *guard, static_cast<wchar_t>(wparam));
      if (unit == 0) return 0;
      wparam = unit;
      break;
    }
    case WM_SETTEXT: {
      if (guard->programmatic > 0) break;
      const std::optional<std::wstring> text = FromOutside(hwnd, *guard, lparam);
      if (!text) return TRUE;  // the text stays as it is
      lparam = reinterpret_cast<LPARAM>(text->c_str());
      if (guard->depth == 0) Selected(hwnd, guard->before_start, guard->before_end);
      ++guard->depth;
      const LRESULT result = Forward(hwnd, message, wparam, lparam);
      if (EditGuard* still = GuardOf(hwnd)) --still->depth;
      return result;
    }
    case WM_KEYDOWN:
      if (wparam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
        Enter(hwnd, *guard, ClipboardText(hwnd));
        return 0;
      }
      break;
    case WM_PASTE:
      Enter(hwnd, *guard, ClipboardText(hwnd));
      return 0;
    // The text being composed is the input method's to show, in its own window, and reaches the
    // box only as the result: shown in the box (as Wine's EDIT shows it), it would bypass the
    // limit, be taken back by the guard, and be taken out at the end with what the guard left.
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
      return DefWindowProcW(hwnd, message, wparam, lparam);
    case WM_IME_COMPOSITION:
      if (lparam & GCS_RESULTSTR) {
        Enter(hwnd, *guard, CompositionResult(hwnd));
        lparam &= ~static_cast<LPARAM>(GCS_RESULTSTR | GCS_RESULTCLAUSE | GCS_RESULTREADSTR |
                                       GCS_RESULTREADCLAUSE);
      }
      return lparam == 0 ? 0 : DefWindowProcW(hwnd, message, wparam, lparam);
    default:
      break;
  }
  if (guard->depth == 0 && ChangesText(message))
    Selected(hwnd, guard->before_start, guard->before_end);
  ++guard->depth;
  const LRESULT result = Forward(hwnd, message, wparam, lparam);
  if (EditGuard* still = GuardOf(hwnd)) --still->depth;
  return result;
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

DWORD EditWindowStyle(const ControlStyle& style) {
  const EditStyle& edit = style.edit;
  DWORD bits = WS_CHILD | WS_CLIPSIBLINGS;
  if (style.disabled) bits |= WS_DISABLED;
  if (style.tab_stop) bits |= WS_TABSTOP;
  if (edit.multi_line) {
    bits |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (edit.scroll_bars & 1) bits |= WS_HSCROLL | ES_AUTOHSCROLL;
    if (edit.scroll_bars & 2) bits |= WS_VSCROLL;
  } else {
    bits |= ES_AUTOHSCROLL;
    if (edit.password) bits |= ES_PASSWORD;
  }
  switch (edit.alignment) {
    case HorizontalAlignment::kLeft:
      bits |= ES_LEFT;
      break;
    case HorizontalAlignment::kCenter:
      bits |= ES_CENTER;
      break;
    case HorizontalAlignment::kRight:
      bits |= ES_RIGHT;
      break;
  }
  if (edit.read_only) bits |= ES_READONLY;
  if (edit.case_conversion == 1) bits |= ES_LOWERCASE;
  if (edit.case_conversion == 2) bits |= ES_UPPERCASE;
  if (!edit.hide_selection) bits |= ES_NOHIDESEL;
  if (edit.border != 0) bits |= WS_BORDER;
  return bits;
}

HWND CreateEditBox(Context& context, Handle handle, const ControlStyle& style, HWND parent,
                   int child_id, const RECT& rect) {
  HWND hwnd = CreateWindowExW(0, L"EDIT", L"", EditWindowStyle(style), rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)),
                              context.instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  Subclass(context, handle, hwnd, Kind::kEditBox, EditProc);
  Entry& entry = *context.Find(handle);
  entry.style = style;
  // Our limit is counted in bytes; the box's own, in UTF-16 units, must never come first.
  SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
  ApplyEditStyle(context, entry);
  return hwnd;
}

void ApplyEditStyle(Context& context, Entry& entry) {
  const EditStyle& edit = entry.style.edit;
  EditGuard& guard = entry.edit;
  guard.style = edit;
  SendMessageW(entry.hwnd, WM_SETFONT,
               reinterpret_cast<WPARAM>(context.fonts.Get(edit.font, context.DpiOf(entry.hwnd))),
               FALSE);
  if (!edit.multi_line) {
    std::wstring shown = GbkToWide(std::string_view(&edit.password_char, 1));
    const wchar_t mask = shown.size() == 1 && shown[0] != L'\xFFFD' ? shown[0] : L'*';
    SendMessageW(entry.hwnd, EM_SETPASSWORDCHAR, edit.password ? mask : 0, 0);
  }
  if (entry.back_brush != nullptr) DeleteObject(entry.back_brush);
  entry.back_brush = CreateSolidBrush(edit.back_color);
  InvalidateRect(entry.hwnd, nullptr, TRUE);
}

void ChangeEditStyle(Context& context, Handle handle, const ControlStyle& style) {
  Entry* entry = context.Find(handle, Kind::kEditBox);
  if (entry == nullptr) return;
  constexpr DWORD kLive = WS_VISIBLE | WS_DISABLED | WS_TABSTOP;
  HWND old = entry->hwnd;
  const DWORD now = static_cast<DWORD>(GetWindowLongPtrW(old, GWL_STYLE));
  entry->style = style;
  if ((now & ~kLive) == (EditWindowStyle(style) & ~kLive)) {
    ApplyEditStyle(context, *entry);
    EnableWindow(old, !style.disabled);
    return;
  }
  // A new window of the new style takes the handle, with the text, the selection, the place, the
  // visibility, the place in the stacking order and the focus of the old one.
  const std::wstring text = WindowText(old);
  DWORD start = 0;
  DWORD end = 0;
  Selected(old, start, end);
  const bool focused = GetFocus() == old;
  const bool visible = (now & WS_VISIBLE) != 0;
  ++context.quiet;
  Unsubclass(*entry);
  if (!CreateEditBox(context, handle, style, GetParent(old), GetDlgCtrlID(old),
                     RectInParent(old))) {
    Subclass(context, handle, old, Kind::kEditBox, EditProc);  // the old one stays
    --context.quiet;
    return;
  }
  entry = context.Find(handle);
  SetEditText(*entry, text);
  SetWindowPos(entry->hwnd, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (visible) ShowWindow(entry->hwnd, SW_SHOWNA);
  if (focused) SetFocus(entry->hwnd);
  SendMessageW(entry->hwnd, EM_SETSEL, start, static_cast<LPARAM>(end));
  DestroyWindow(old);
  --context.quiet;
}

void SetEditText(Entry& entry, std::wstring_view text) {
  ++entry.edit.programmatic;
  const std::wstring copy(text);
  SetWindowTextW(entry.hwnd, copy.c_str());
  entry.edit.accepted = copy;
  --entry.edit.programmatic;
}

void ReplaceEditSelection(Entry& entry, std::wstring_view text) {
  ++entry.edit.programmatic;
  const std::wstring copy(text);
  SendMessageW(entry.hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(copy.c_str()));
  entry.edit.accepted = WindowText(entry.hwnd);
  --entry.edit.programmatic;
}

void EditChanged(Context& context, Handle handle) {
  Entry* entry = context.Find(handle, Kind::kEditBox);
  if (entry == nullptr) return;
  EditGuard& guard = entry->edit;
  std::wstring now = WindowText(entry->hwnd);
  if (guard.programmatic > 0) {
    guard.accepted = std::move(now);
    return;
  }
  const int bytes = GbkBytes(now);
  const bool too_long = bytes > LimitOf(guard.style) && bytes > GbkBytes(guard.accepted);
  const bool multi_line = guard.style.multi_line;
  if (too_long || Unfit(now, multi_line) > Unfit(guard.accepted, multi_line)) {
    ++guard.programmatic;
    SetWindowTextW(entry->hwnd, guard.accepted.c_str());
    SendMessageW(entry->hwnd, EM_SETSEL, guard.before_start, static_cast<LPARAM>(guard.before_end));
    --guard.programmatic;
    return;
  }
  guard.accepted = std::move(now);
  if (Listener* listener = context.To(handle)) listener->TextEdited(handle);
}

LRESULT EditColors(Entry& entry, HDC dc) {
  SetTextColor(dc, entry.style.edit.text_color);
  SetBkColor(dc, entry.style.edit.back_color);
  return reinterpret_cast<LRESULT>(entry.back_brush);
}

}  // namespace platform::win32
