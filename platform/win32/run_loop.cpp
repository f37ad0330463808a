// GetMessageW, the listener's look at key presses, TranslateMessage, DispatchMessageW, and how
// what was dispatched counts for idle work.
#include "platform/win32/run_loop.h"

namespace platform::win32 {
namespace {

// RunMessageLoop takes one message at a time: PreTranslate offers key presses to the listener, and
// what it does not consume is translated and dispatched. Dispatch then classifies the message for
// the client, whose idle work runs while it is armed and the queue is empty. DispatchWaiting
// drains the queue the same way, but without idle work or classification. MainKeyboardKey folds
// virtual keys into the platform's codes, so 5 on the keypad and 5 in the top row both give '5'.
int MainKeyboardKey(WPARAM virtual_key) {
  if (virtual_key >= '0' && virtual_key <= '9') return static_cast<int>(virtual_key);
  if (virtual_key >= 'A' && virtual_key <= 'Z') return static_cast<int>(virtual_key);
  if (virtual_key >= VK_NUMPAD0 && virtual_key <= VK_NUMPAD9)
    return static_cast<int>('0' + (virtual_key - VK_NUMPAD0));
  switch (virtual_key) {
    case VK_BACK:
      return key::kBack;
    case VK_TAB:
      return key::kTab;
    case VK_RETURN:
      return key::kReturn;
    case VK_SHIFT:
      return key::kShift;
    case VK_CONTROL:
      return key::kControl;
    case VK_MENU:
      return key::kAlt;
    case VK_ESCAPE:
      return key::kEscape;
    case VK_SPACE:
      return key::kSpace;
    case VK_LEFT:
      return key::kLeft;
    case VK_UP:
      return key::kUp;
    case VK_RIGHT:
      return key::kRight;
    case VK_DOWN:
      return key::kDown;
    case VK_F1:
      return key::kF1;
    case VK_F4:
      return key::kF4;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
      return key::kMinus;
    case VK_OEM_PERIOD:
    case VK_DECIMAL:
      return key::kPeriod;
    case VK_OEM_2:
    case VK_DIVIDE:
      return key::kSlash;
    default:
      return key::kOther;
  }
}

// Offers a key press to the listener; true when it was consumed.
bool PreTranslate(Context& context, const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  // The listener is that of the top-level window, while press.target below names the control the
  // key was meant for.
  const Handle window = context.HandleOf(GetAncestor(msg.hwnd, GA_ROOT));
  if (context.Find(window, Kind::kTopLevel) == nullptr) return false;
  Listener* listener = context.To(window);
  if (listener == nullptr) return false;
  KeyPress press = TranslateKey(msg.wParam);
  press.target = context.OwningHandle(msg.hwnd);
  return listener->KeyPressed(press);
}

class Dispatch {
 public:
  // How a dispatched message counts: painting, the caret's blink and a mouse move to the point of
  // the previous one of the same kind leave idle work disarmed.
  EventKind KindOf(const MSG& msg) {
    switch (msg.message) {
      case WM_PAINT:
        return EventKind::kPaint;
      case 0x0118:
        return EventKind::kCaretBlink;  // the system timer that blinks the caret
      case WM_MOUSEMOVE:
        return SamePoint(client_point_, msg);
      case WM_NCMOUSEMOVE:
        return SamePoint(frame_point_, msg);
      default:
        return EventKind::kOther;
    }
  }

 private:
  static EventKind SamePoint(LPARAM& last, const MSG& msg) {
    // The packed coordinates are compared whole: moves to (10, 20), (10, 20) and (11, 20) count as
    // other, same point, other.
    const bool same = last == msg.lParam;
    last = msg.lParam;
    return same ? EventKind::kMouseMoveSamePoint : EventKind::kOther;
  }
  // Kept apart because WM_MOUSEMOVE carries client coordinates and WM_NCMOUSEMOVE screen
  // coordinates.
  LPARAM client_point_ = -1;
  LPARAM frame_point_ = -1;
};

}  // namespace

KeyPress TranslateKey(WPARAM virtual_key) {
  KeyPress press;
  press.key = MainKeyboardKey(virtual_key);
  // GetKeyState is negative while the key is down. A modifier does not modify itself: Shift
  // pressed alone gives kShift with shift false.
  press.shift = GetKeyState(VK_SHIFT) < 0 && press.key != key::kShift;
  press.ctrl = GetKeyState(VK_CONTROL) < 0 && press.key != key::kControl;
  press.alt = GetKeyState(VK_MENU) < 0 && press.key != key::kAlt;
  return press;
}

void DispatchWaiting(Context& context) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Posted again so that the enclosing GetMessageW loop still sees the quit and its code.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (!PreTranslate(context, msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

int RunMessageLoop(Context& context, LoopClient& client) {
  Dispatch dispatch;
  MSG msg;
  for (;;) {
    while (client.IdleArmed() && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) client.RunIdle();
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    // -1 is GetMessageW's failure, which leaves no message to dispatch, so the loop ends with code
    // 0.
    if (got == -1) return 0;
    // A consumed key press skips TranslateMessage too, so no WM_CHAR follows it.
    if (!PreTranslate(context, msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Reached for consumed key presses as well; they count as kOther.
    client.Dispatched(dispatch.KindOf(msg));
  }
}

}  // namespace platform::win32
