// Tab, Shift+Tab, Enter, Esc and F1.
#include "frame/windows/keyboard.h"

#include "frame/windows/close_window.h"
#include "frame/windows/events.h"
#include "frame/windows/focus.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"
#include "window/window_unit.h"

namespace frame {
namespace {

// PreTranslateKey turns a key press into a focus move, a click or a close, and returns true when
// the key is used up. It finds the window and unit from the target handle, gives the focused
// control first claim on the key, and then matches the key together with its modifiers. Enter goes
// to a focused default button first, then to the focus move if the window has it on, and last to
// the first default button among the units.
void RaiseClicked(WindowEntry& window, const UnitEntry& button) {
  RaiseEvent(window.id, button.record.id, event::kClicked);
}

bool Enter(WindowEntry& window, UnitEntry& focused, const window::WindowProperties& properties) {
  if (focused.control->IsDefaultButton()) {
    RaiseClicked(window, focused);
    return true;
  }
  if (properties.enter_moves_focus) {
    if (UnitEntry* next = NextInFocusOrder(window, false))
      platform::Current().SetFocus(next->control->handle());
    // The key is used up even when no control can take the focus, so the search below is not
    // reached in this mode.
    return true;
  }
  for (std::size_t i = 1; i < window.units.size(); ++i) {
    UnitEntry& unit = window.units[i];
    if (unit.control && unit.control->IsDefaultButton()) {
      RaiseClicked(window, unit);
      return true;
    }
  }
  return false;
}

}  // namespace

int CombineKey(const platform::KeyPress& key) {
  int code = key.key;
  // A modifier does not flag itself: Shift pressed alone stays a plain key code, while Shift
  // pressed with Ctrl held gets only the Ctrl flag.
  if (key.ctrl && key.key != platform::key::kControl) code |= kCtrlFlag;
  if (key.shift && key.key != platform::key::kShift) code |= kShiftFlag;
  if (key.alt && key.key != platform::key::kAlt) code |= kAltFlag;
  return code;
}

bool PreTranslateKey(const platform::KeyPress& key) {
  UnitRef ref = FindByHandle(key.target);
  if (ref.window == nullptr || !ref.unit->control) return false;
  WindowEntry& window = *ref.window;
  // The properties live in unit 0; if its control has been reset, the cast gives null and the key
  // passes through.
  const auto* unit = dynamic_cast<const window::WindowUnit*>(window.units[0].control.get());
  if (unit == nullptr) return false;
  if (ref.unit->control->ClaimsKey(key.key)) return false;
  const window::WindowProperties& properties = unit->properties();

  // Modifiers are part of the value compared, so Ctrl+Tab or Shift+Enter matches no case and
  // returns false.
  switch (CombineKey(key)) {
    case platform::key::kTab:
    case kShiftFlag | platform::key::kTab:
      if (UnitEntry* next = NextInFocusOrder(window, key.shift))
        platform::Current().SetFocus(next->control->handle());
      return true;
    case platform::key::kReturn:
      return Enter(window, *ref.unit, properties);
    case platform::key::kEscape:
      if (!properties.esc_closes) return false;
      // The key counts as used even when a handler refuses the close. The window may be gone
      // afterwards, so nothing reads its properties after this call.
      CloseWindow(window);
      return true;
    case platform::key::kF1:
      // Help files are a feature of another desktop; the key is taken and nothing opens.
      return properties.f1_opens_help;
    default:
      return false;
  }
}

}  // namespace frame
