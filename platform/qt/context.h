// What every widget of the backend shares: the handle table, the listener, and the state of open
// message boxes.
#pragma once

#include <QObject>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/handles.h"

class QWidget;

namespace platform::qt {

class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  HandleTable handles;
  Listener* listener = nullptr;
  // Above 0 no notification goes out (while a control is rebuilt, while the toolkit goes down).
  int quiet = 0;
  // Message boxes on screen; while one is open, key presses are not offered to the listener.
  int open_boxes = 0;
  // For each open box, the top-level windows it keeps from taking input.
  std::vector<std::vector<Handle>> blocked;
  // The top-level window that was active last (it may be gone, or hidden, since).
  Handle last_active = 0;

  // The listener, when notifications are on and `widget` still is the live widget of `handle`.
  Listener* To(Handle handle, const QObject* widget) const;
  bool BlockedByBox(Handle window) const;

  // Makes `widget` report its focus changes to the listener.
  void ReportFocus(QWidget* widget);

 private:
  QObject* focus_reporter_;
};

// Whether the program may make its own windows active. On Wayland only the compositor does: a
// window that the toolkit alone believed active would hold a keyboard focus that the compositor
// never gave, and with no seat at all (a headless compositor) the toolkit's input method
// dereferences the missing input device as soon as the focused edit box draws its caret.
bool ProgramActivatesWindows();

// Activates a top-level window before returning, as showing a window does on a window-message
// system; the toolkit's own activation follows and changes nothing. Where the program may not
// activate windows it only asks for the activation, which then arrives when the window system
// grants it.
void ActivateNow(QWidget* window);

// A hidden, disabled or destroyed widget gives the focus back to its parent window.
void MoveFocusOutOf(QWidget* widget);

}  // namespace platform::qt
