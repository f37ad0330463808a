// Key translation and the hook that hands key presses to the listener first.
#include "platform/qt/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform::qt {

// Key presses of our windows become the listener's key codes, and the listener may take them
// before the toolkit acts. The event filter picks out presses that arrive at a window object,
// finds the top-level window it belongs to, and aims the translated press at the focused widget's
// handle or else at the window. A press the listener takes stops there; a declined one goes on to
// the widgets, except Alt+F4, which turns into a close request. Handles, listener and the count of
// open boxes come from the shared context.
KeyPress TranslateKey(const QKeyEvent& event) {
  KeyPress press;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  press.shift = modifiers.testFlag(Qt::ShiftModifier);
  press.ctrl = modifiers.testFlag(Qt::ControlModifier);
  press.alt = modifiers.testFlag(Qt::AltModifier);
  const int code = event.key();
  if (code >= Qt::Key_0 && code <= Qt::Key_9) {
    press.key = code;  // '0' to '9', from either keyboard
  } else if (code >= Qt::Key_A && code <= Qt::Key_Z) {
    press.key = code;  // 'A' to 'Z'
  } else {
    switch (code) {
      case Qt::Key_Backspace:
        press.key = key::kBack;
        break;
      case Qt::Key_Tab:
        press.key = key::kTab;
        break;
      case Qt::Key_Backtab:
        press.key = key::kTab;
        press.shift = true;
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        press.key = key::kReturn;
        break;
      case Qt::Key_Escape:
        press.key = key::kEscape;
        break;
      case Qt::Key_Space:
        press.key = key::kSpace;
        break;
      case Qt::Key_Left:
        press.key = key::kLeft;
        break;
      case Qt::Key_Up:
        press.key = key::kUp;
        break;
      case Qt::Key_Right:
        press.key = key::kRight;
        break;
      case Qt::Key_Down:
        press.key = key::kDown;
        break;
      case Qt::Key_F1:
        press.key = key::kF1;
        break;
      case Qt::Key_F4:
        press.key = key::kF4;
        break;
      case Qt::Key_Minus:
        press.key = key::kMinus;
        break;
      case Qt::Key_Period:
        press.key = key::kPeriod;
        break;
      case Qt::Key_Slash:
        press.key = key::kSlash;
        break;
      // Pressing Shift while Ctrl is held gives kShift with ctrl true and shift false; the two
      // cases below work alike.
      case Qt::Key_Shift:
        press.key = key::kShift;
        press.shift = false;
        break;
      case Qt::Key_Control:
        press.key = key::kControl;
        press.ctrl = false;
        break;
      case Qt::Key_Alt:
        press.key = key::kAlt;
        press.alt = false;
        break;
      default:
        press.key = key::kOther;
        break;
    }
  }
  return press;
}

bool KeyHook::eventFilter(QObject* object, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !object->isWindowType()) return false;
  // A message box runs its own loop, where the frame's key handling takes no part.
  if (context_.open_boxes > 0) return false;
  const Handle window = context_.handles.TopLevelOf(object);
  if (window == 0) return false;
  auto* key_event = static_cast<QKeyEvent*>(event);
  KeyPress press = TranslateKey(*key_event);
  QWidget* top = context_.handles.Widget(window);
  // Focus counts only inside this window. A focused widget without a handle of its own stands for
  // its nearest ancestor that has one.
  QWidget* focus = QApplication::focusWidget();
  press.target = window;
  if (focus != nullptr && top->isAncestorOf(focus))
    if (const Handle owner = context_.handles.OwningHandle(focus)) press.target = owner;

  if (Listener* listener = context_.To(window, top)) {
    if (listener->KeyPressed(press)) {
      key_event->accept();
      return true;
    }
  }
  // Alt+F4 closes the window also where no window manager turns it into a close request.
  if (press.key == key::kF4 && press.alt && !press.ctrl && !press.shift) {
    // The widget is looked up again because the listener may have destroyed the window while it
    // handled the press, which would leave `top` dangling.
    if (Listener* listener = context_.To(window, context_.handles.Widget(window)))
      listener->CloseRequested(window);
    // Consumed even without a listener, so the widgets do not see this press.
    return true;
  }
  return false;
}

}  // namespace platform::qt
