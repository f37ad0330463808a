// Label painting goes to the listener with a painter restricted to the region that needs it.
#include "platform/qt/label_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/accessibility.h"
#include "platform/qt/convert.h"
#include "platform/qt/painter.h"

namespace platform::qt {

LabelSurface::LabelSurface(Context& context, Handle handle, QWidget* parent)
    : QWidget(parent), context_(context), handle_(handle) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  setCursor(Qt::ArrowCursor);
}

void LabelSurface::paintEvent(QPaintEvent* event) {
  QPainter qpainter(this);
  QtPainter painter(qpainter, event->region());
  Listener* listener = context_.To(handle_, this);
  if (listener == nullptr) return;
  listener->Paint(handle_, painter, FromQRect(event->rect()));
  if (painter.DrawnText() != painted) {
    painted = painter.DrawnText();
    LabelTextChanged(this);
  }
}

}  // namespace platform::qt
