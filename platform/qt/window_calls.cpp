// Creating and destroying windows and controls, showing, stacking, geometry, activation and
// focus.
#include <QApplication>

#include "platform/qt/backend.h"
#include "platform/qt/button.h"
#include "platform/qt/convert.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/label_surface.h"
#include "platform/qt/text.h"
#include "platform/qt/top_level.h"

namespace platform::qt {
namespace {

// Carries out window and control requests on real widgets that callers know only by handle.
// Creation reserves a handle, builds the widget with it and binds the two in the context's table,
// where later calls look the widget up through Find; a handle that finds nothing turns a call into
// a no-op or an empty result. Destruction runs the other way: activation or focus is taken away,
// the handles of the whole subtree are unbound, and the event loop deletes the widget later.
// Top-level windows are placed by their outer rectangle, controls by their plain geometry inside
// the parent.
bool IsInside(const QObject* object, const QObject* ancestor) {
  for (; object != nullptr; object = object->parent())
    if (object == ancestor) return true;
  return false;
}

Kind KindOfControl(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEditBox:
      return Kind::kEditBox;
    case ControlKind::kLabel:
      return Kind::kLabel;
    case ControlKind::kButton:
      return Kind::kButton;
  }
  return Kind::kLabel;
}

}  // namespace

Handle QtPlatform::CreateOwnerWindow() {
  if (!attached_) return 0;
  const Handle handle = context_.handles.Reserve();
  context_.handles.Bind(handle, new OwnerWindow(), Kind::kOwner);
  // The mailbox is opened for the owner window alone; Retire closes it when this handle is
  // unbound.
  mailbox_->Open(handle);
  return handle;
}

Handle QtPlatform::CreateTopLevel(const TopLevelStyle& style, const Rect& outer) {
  if (!attached_) return 0;
  QWidget* owner = Find(style.owner);
  // The style may name a control as owner; window() goes up to the window that contains it.
  if (owner != nullptr) owner = owner->window();
  // The number is reserved before the widget exists because the constructor takes it.
  const Handle handle = context_.handles.Reserve();
  auto* window = new TopLevelWindow(context_, handle, style, owner);
  context_.handles.Bind(handle, window, Kind::kTopLevel);
  context_.ReportFocus(window);
  // Nothing is reported about a window before its handle is known.
  ++context_.quiet;
  window->SetTitle(FromGbk(style.title));
  window->SetOuter(ToQRect(outer));
  // Counted down rather than set to zero, so a creation inside another quiet stretch leaves that
  // one quiet; Destroy tests the same count before it reports Destroyed.
  --context_.quiet;
  return handle;
}

// Builds the widget only. CreateControl then binds the handle and sets geometry, enabled state and
// stacking in the same way for each kind.
QWidget* QtPlatform::CreateControlWidget(const ControlStyle& style, Handle handle,
                                         QWidget* parent) {
  switch (style.kind) {
    case ControlKind::kEditBox:
      return CreateEditBox(context_, handle, style.edit, parent)->AsWidget();
    case ControlKind::kLabel:
      return new LabelSurface(context_, handle, parent);
    case ControlKind::kButton: {
      auto* button = new PushButton(context_, handle, parent);
      button->ApplyStyle(style.button);
      return button;
    }
  }
  return nullptr;
}

Handle QtPlatform::CreateControl(const ControlStyle& style, Handle parent, int /*child_id*/,
                                 const Rect& rect) {
  QWidget* parent_widget = Find(parent);
  // Checked before Reserve, so a call with an unknown parent uses up no handle.
  if (parent_widget == nullptr) return 0;
  const Handle handle = context_.handles.Reserve();
  QWidget* widget = CreateControlWidget(style, handle, parent_widget);
  context_.handles.Bind(handle, widget, KindOfControl(style.kind));
  widget->setGeometry(ToQRect(rect));
  widget->setEnabled(!style.disabled);
  widget->hide();  // children of a hidden window would otherwise show with it
  // A new control starts on top of its siblings; PlaceBehind can move it down afterwards.
  widget->raise();
  context_.ReportFocus(widget);
  return handle;
}

// Unbinds the widget and whatever lies below it by testing each live handle with IsInside. This
// has to happen at once because the widgets themselves live on until deleteLater takes effect, and
// no call may reach them in between.
void QtPlatform::Retire(QWidget* widget) {
  for (Handle handle : context_.handles.Live()) {
    QWidget* live = Find(handle);
    if (live != nullptr && IsInside(live, widget)) {
      if (context_.handles.Is(handle, Kind::kOwner)) mailbox_->Close(handle);
      context_.handles.Unbind(handle);
    }
  }
}

void QtPlatform::Destroy(Handle handle) {
  QWidget* widget = Find(handle);
  if (widget == nullptr) return;
  // Read now, because Retire unbinds the handle and the last step still needs the answer.
  const bool top_level = IsTopLevel(handle);
  if (top_level) {
    // The window stops being active before it goes, as on a window-message system.
    if (QApplication::activeWindow() == widget) {
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      QApplication::setActiveWindow(nullptr);
      QT_WARNING_POP
    }
    if (Listener* listener = context_.To(handle, widget)) listener->Destroying(handle);
    widget = Find(handle);
    if (widget == nullptr) return;  // the listener destroyed it meanwhile
  } else {
    // Runs before Retire, so the handles are still bound while the focus moves.
    MoveFocusOutOf(widget);
  }
  Retire(widget);
  // Hidden and out of the table now; deleted once the event being handled (which may be one of
  // the widget's own) is over.
  widget->hide();
  widget->deleteLater();
  // Find no longer resolves the handle here; the listener gets it only as a key to its own
  // records.
  if (top_level && context_.quiet == 0 && context_.listener != nullptr)
    context_.listener->Destroyed(handle);
}

void QtPlatform::Show(Handle handle, ShowCommand command) {
  QWidget* widget = Find(handle);
  // The owner window is invisible by design, so no command shows it.
  if (widget == nullptr || context_.handles.Is(handle, Kind::kOwner)) return;
  // A control knows two states only: a command other than kHide simply shows it.
  if (!IsTopLevel(handle)) {
    if (command == ShowCommand::kHide) {
      MoveFocusOutOf(widget);
      widget->hide();
    } else {
      widget->show();
    }
    return;
  }
  switch (command) {
    case ShowCommand::kHide:
      widget->hide();
      return;
    case ShowCommand::kShowNoActivate:
      widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
      widget->show();
      // The attribute is cleared again at once, or a later kShow would not activate the window
      // either.
      widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
      return;
    case ShowCommand::kShow:
      widget->show();
      break;
    case ShowCommand::kShowMinimized:
      widget->showMinimized();
      break;
    case ShowCommand::kShowMaximized:
      widget->showMaximized();
      break;
    case ShowCommand::kRestore:
      widget->showNormal();
      break;
  }
  // Reached by the activating commands; kHide and kShowNoActivate have returned above.
  widget->raise();
  ActivateNow(widget);
}

bool QtPlatform::IsVisible(Handle handle) {
  QWidget* widget = Find(handle);
  return widget != nullptr && widget->isVisible();
}

bool QtPlatform::IsMinimized(Handle window) {
  QWidget* widget = Find(window);
  return widget != nullptr && widget->isWindow() && widget->isMinimized();
}

void QtPlatform::SetEnabled(Handle handle, bool enabled) {
  // Disabling the focused widget leaves no focus, as on a window-message system.
  if (QWidget* widget = Find(handle)) widget->setEnabled(enabled);
}

bool QtPlatform::IsEnabled(Handle handle) {
  QWidget* widget = Find(handle);
  // WA_ForceDisabled holds the widget's own state, while isEnabled() would also be false under a
  // disabled parent. An enabled button in a disabled window therefore still counts as enabled.
  if (widget == nullptr || widget->testAttribute(Qt::WA_ForceDisabled)) return false;
  // A modal message box keeps windows from input as if they were disabled.
  return !(IsTopLevel(handle) && context_.BlockedByBox(handle));
}

void QtPlatform::SetParent(Handle control, Handle parent) {
  QWidget* widget = Find(control);
  QWidget* parent_widget = Find(parent);
  // Windows are refused, and so is a parent that is the control itself or lies inside it, which
  // would close the parent chain into a loop.
  if (widget == nullptr || parent_widget == nullptr || widget->isWindow() ||
      widget->parentWidget() == parent_widget || IsInside(parent_widget, widget))
    return;
  // The toolkit hides a widget that changes its parent; it keeps its place and visibility.
  const bool shown = !widget->isHidden();
  const QRect geometry = widget->geometry();
  MoveFocusOutOf(widget);
  widget->setParent(parent_widget);
  widget->setGeometry(geometry);
  // The state was read with isHidden rather than isVisible: a shown control in a hidden window is
  // not visible, yet must stay shown after the move.
  widget->setVisible(shown);
  widget->raise();
}

void QtPlatform::PlaceBehind(Handle control, Handle above) {
  QWidget* widget = Find(control);
  if (widget == nullptr || widget->isWindow()) return;
  QWidget* above_widget = Find(above);
  // stackUnder works among siblings only, so a handle that is unknown, is the control itself or
  // has another parent puts the control on top.
  if (above_widget != nullptr && above_widget != widget &&
      above_widget->parentWidget() == widget->parentWidget()) {
    widget->stackUnder(above_widget);
  } else {
    widget->raise();
  }
}

void QtPlatform::Activate(Handle window) {
  QWidget* widget = Find(window);
  if (widget != nullptr && IsTopLevel(window) && widget->isVisible()) {
    widget->raise();
    ActivateNow(widget);
  }
}

Rect QtPlatform::GetGeometry(Handle handle) {
  QWidget* widget = Find(handle);
  if (widget == nullptr) return Rect{};
  if (IsTopLevel(handle)) return FromQRect(static_cast<TopLevelWindow*>(widget)->Outer());
  // The owner window answers in screen coordinates, a control in those of its parent.
  return FromQRect(widget->isWindow() ? widget->frameGeometry() : widget->geometry());
}

void QtPlatform::SetGeometry(Handle handle, const Rect& rect) {
  QWidget* widget = Find(handle);
  if (widget == nullptr) return;
  if (IsTopLevel(handle)) {
    static_cast<TopLevelWindow*>(widget)->SetOuter(ToQRect(rect));
  } else {
    widget->setGeometry(ToQRect(rect));
  }
}

Size QtPlatform::ClientSize(Handle window) {
  QWidget* widget = Find(window);
  // The toolkit's widget size leaves out the window frame, so for a top-level window this is the
  // client area.
  return widget != nullptr ? FromQSize(widget->size()) : Size{};
}

void QtPlatform::SetFocus(Handle control) {
  QWidget* widget = Find(control);
  // Both tests take in the ancestors: a control in a hidden or disabled window is refused too.
  if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) return;
  // Focus in an inactive window activates it first.
  QWidget* window = widget->window();
  if (QApplication::activeWindow() != window) ActivateNow(window);
  // Looked up again in case the control was destroyed during activation; the old pointer is
  // compared before it is used.
  if (Find(control) == widget) widget->setFocus(Qt::OtherFocusReason);
}

Handle QtPlatform::GetFocus() {
  // The focus widget, or its nearest ancestor of ours within the same window.
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (const Handle handle = context_.handles.HandleOf(widget)) return handle;
    // The window itself has been asked for its handle by now; without this stop the walk would go
    // on into its owner.
    if (widget->isWindow()) break;
  }
  return 0;
}

void QtPlatform::Invalidate(Handle handle) {
  if (QWidget* widget = Find(handle)) widget->update();
}

}  // namespace platform::qt
