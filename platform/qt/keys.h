// The keyboard hook: every key press of our windows is offered to the listener before any widget
// sees it, translated to the key codes of platform::key.
#pragma once

#include <QObject>

#include "platform/qt/context.h"

class QKeyEvent;

namespace platform::qt {

// The code and modifier flags of a toolkit key press. The keypad's digits, "-", "." and "/" are
// the main keyboard's; Shift+Tab (Backtab to the toolkit) is Tab with Shift; a modifier key
// does not carry its own flag.
KeyPress TranslateKey(const QKeyEvent& event);

// Installed on the application: key presses reach our toolkit windows before their widgets, so
// each press is seen once, at the window.
class KeyHook : public QObject {
 public:
  explicit KeyHook(Context& context) : context_(context) {}
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  Context& context_;
};

}  // namespace platform::qt
