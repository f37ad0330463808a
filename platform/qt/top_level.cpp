// The top-level window: frame styles, geometry with the window manager's frame, activation,
// close requests and painting.
#include "platform/qt/top_level.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/qt/convert.h"
#include "platform/qt/painter.h"
#include "platform/qt/palette.h"

namespace platform::qt {
namespace {

Qt::WindowFlags FlagsOf(const TopLevelStyle& style) {
  Qt::WindowFlags flags = (style.tool_window || !style.taskbar_entry) ? Qt::Tool : Qt::Window;
  if (!style.title_bar) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.close_button) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.minimize_button) flags |= Qt::WindowMinimizeButtonHint;
    if (style.maximize_button) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (style.topmost) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

}  // namespace

TopLevelWindow::TopLevelWindow(Context& context, Handle handle, const TopLevelStyle& style,
                               QWidget* owner)
    : QWidget(owner, FlagsOf(style)),
      context_(context),
      handle_(handle),
      fixed_size_(!style.resizable) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_QuitOnClose, false);
  setPalette(ReadablePalette());
}

// Asked of the toolkit window, which learns them from the window system; the widget's own frame
// geometry may lag behind.
QMargins TopLevelWindow::FrameMargins() const {
  const QWindow* window = windowHandle();
  return window != nullptr && window->handle() != nullptr ? window->frameMargins() : QMargins();
}

QRect TopLevelWindow::Outer() const { return geometry().marginsAdded(FrameMargins()); }

void TopLevelWindow::FrameChanged() {
  FollowFrame();
  ReportGeometry();
}

void TopLevelWindow::FitClientArea() {
  const QRect client = outer_.marginsRemoved(margins_);
  if (fixed_size_) setFixedSize(client.size());
  setGeometry(client);
}

// No larger than the whole desktop with the frame around it, as a window system holds a window
// with a title bar to its largest tracking size. Only a damaged description asks for more, and the
// toolkit keeps an image of the whole client area: gigabytes at the largest stored sizes.
QSize TopLevelWindow::LargestOuter() const { return DesktopSize(*this).grownBy(margins_); }

void TopLevelWindow::SetOuter(const QRect& outer) {
  margins_ = FrameMargins();
  outer_ = QRect(outer.topLeft(), outer.size().boundedTo(LargestOuter()));
  FitClientArea();
  ReportGeometry();
}

// The frame's extents are known only once the window manager has framed the window (and on
// some systems only once it is shown): then the client area shrinks so that the outer size stays
// the one asked for. Later changes with the same frame are the user's moves and resizes.
void TopLevelWindow::FollowFrame() {
  const QMargins margins = FrameMargins();
  if (margins == margins_) {
    outer_ = Outer();
    return;
  }
  margins_ = margins;
  FitClientArea();
}

void TopLevelWindow::ReportGeometry() {
  const QRect outer = Outer();
  const QSize client = size();
  const bool moved = outer.topLeft() != reported_outer_.topLeft();
  const bool resized = outer.size() != reported_outer_.size() || client != reported_client_;
  reported_outer_ = outer;
  reported_client_ = client;
  Listener* listener = context_.To(handle_, this);
  if (listener != nullptr && moved) listener->Moved(handle_);
  listener = context_.To(handle_, this);
  if (listener != nullptr && resized) listener->Resized(handle_);
}

void TopLevelWindow::SetTitle(const QString& title) { setWindowTitle(title); }

bool TopLevelWindow::event(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    // The focus goes where the listener puts it when it hears of the activation; the toolkit's
    // memory of the last focused control would otherwise take it first.
    QWidget* remembered = focusWidget();
    if (remembered != nullptr && !remembered->hasFocus()) remembered->clearFocus();
  }
  // The desktop's palette changed (another theme): ours follows it, readable.
  if (event->type() == QEvent::ApplicationPaletteChange) setPalette(ReadablePalette());
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      FrameChanged();
      break;
    case QEvent::Expose:
      FrameChanged();
      break;
    case QEvent::ActivationChange: {
      const bool active = isActiveWindow();
      if (active) context_.last_active = handle_;
      if (active != reported_active_) {
        reported_active_ = active;
        if (Listener* listener = context_.To(handle_, this)) listener->Activated(handle_, active);
      }
      break;
    }
    default:
      break;
  }
  return handled;
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
  // The window stays until the frame destroys it.
  event->ignore();
  if (Listener* listener = context_.To(handle_, this)) listener->CloseRequested(handle_);
}

void TopLevelWindow::paintEvent(QPaintEvent* event) {
  QRegion region = event->region();
  for (QObject* child : children()) {
    auto* widget = dynamic_cast<QWidget*>(child);
    if (widget != nullptr && !widget->isWindow() && widget->isVisible())
      region -= widget->geometry();
  }
  QPainter qpainter(this);
  QtPainter painter(qpainter, region);
  if (Listener* listener = context_.To(handle_, this))
    listener->Paint(handle_, painter, FromQRect(event->rect()));
}

OwnerWindow::OwnerWindow() : QWidget(nullptr, Qt::Tool) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setGeometry(0, 0, 0, 0);
}

QSize DesktopSize(const QWidget& widget) {
  // A widget not yet on a screen of its own is on the primary one.
  const QScreen* screen = widget.screen();
  constexpr int kNoScreenSide = 4096;
  return screen != nullptr ? screen->virtualSize() : QSize(kNoScreenSide, kNoScreenSide);
}

}  // namespace platform::qt
