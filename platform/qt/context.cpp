// The shared state and the focus reporting of all our widgets.
#include "platform/qt/context.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

namespace platform::qt {
namespace {

// Decides which widget events reach the listener, and moves activation and focus between widgets.
// FocusReporter is installed as an event filter by ReportFocus; it turns the widget into its
// handle, asks Context::To for the listener and lets the event continue to the widget. ActivateNow
// and MoveFocusOutOf report nothing themselves: the focus events they cause pass through that
// filter.
class FocusReporter : public QObject {
 public:
  explicit FocusReporter(Context& context) : context_(context) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
      const Handle handle = context_.handles.HandleOf(object);
      if (Listener* listener = context_.To(handle, object))
        listener->FocusChanged(handle, type == QEvent::FocusIn);
    }
    return false;
  }

 private:
  Context& context_;
};

}  // namespace

Context::Context() : focus_reporter_(new FocusReporter(*this)) {}

Context::~Context() { delete focus_reporter_; }

Listener* Context::To(Handle handle, const QObject* widget) const {
  if (quiet > 0 || listener == nullptr || handle == 0) return nullptr;
  // A widget replaced under its handle no longer matches, so its late events are dropped.
  return handles.Widget(handle) == widget ? listener : nullptr;
}

bool Context::BlockedByBox(Handle window) const {
  for (const std::vector<Handle>& windows : blocked)
    if (std::find(windows.begin(), windows.end(), window) != windows.end()) return true;
  return false;
}

void Context::ReportFocus(QWidget* widget) { widget->installEventFilter(focus_reporter_); }

bool ProgramActivatesWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ActivateNow(QWidget* window) {
  window->activateWindow();
  if (!ProgramActivatesWindows()) return;
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  // The active window is deactivated (and loses the focus) before the next one is activated.
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != window) QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(window);
  QT_WARNING_POP
}

void MoveFocusOutOf(QWidget* widget) {
  QWidget* focus = QApplication::focusWidget();
  // A top-level window has no parent window to hand the focus to.
  if (focus == nullptr || widget->isWindow()) return;
  if (focus != widget && !widget->isAncestorOf(focus)) return;
  if (QWidget* parent = widget->parentWidget()) {
    parent->setFocus(Qt::OtherFocusReason);
    // A disabled parent does not take the focus; the widget that had it then simply gives it up
    // below.
    if (QApplication::focusWidget() == parent) return;
  }
  focus->clearFocus();
}

}  // namespace platform::qt
