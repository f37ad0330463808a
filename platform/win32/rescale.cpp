// Every control is placed again from its place in the program's pixels, worked out at the old DPI,
// and its font is made again at the new one; the labels and the window paint at the new DPI.
#include "platform/win32/rescale.h"

#include <utility>
#include <vector>

#include "platform/win32/control.h"
#include "platform/win32/dpi.h"

namespace platform::win32 {

void ChangeDpi(Context& context, HWND window, UINT dpi, const RECT& suggested) {
  Entry* entry = context.Find(context.HandleOf(window), Kind::kTopLevel);
  if (entry == nullptr || dpi == 0) return;
  std::vector<std::pair<HWND, Rect>> places;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        reinterpret_cast<std::vector<std::pair<HWND, Rect>>*>(data)->emplace_back(child, Rect{});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&places));
  for (auto& [child, place] : places) place = UnscaleRect(RectInParent(child), entry->dpi);
  entry->dpi = dpi;
  for (const auto& [child, place] : places) {
    const RECT r = ScaleRect(place, dpi);
    SetWindowPos(child, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const Entry* control = context.Find(context.HandleOf(child));
    if (control == nullptr) continue;
    if (control->kind == Kind::kButton || control->kind == Kind::kEditBox) {
      const Font& font =
          control->kind == Kind::kButton ? control->style.button.font : control->style.edit.font;
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(context.fonts.Get(font, dpi)),
                   FALSE);
    }
  }
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace platform::win32
