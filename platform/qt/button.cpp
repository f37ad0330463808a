// The push button and its caption's font and alignment.
#include "platform/qt/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/fonts.h"
#include "platform/qt/top_level.h"

namespace platform::qt {

PushButton::PushButton(Context& context, Handle handle, QWidget* parent)
    : QPushButton(parent), context_(context), handle_(handle) {
  setFocusPolicy(Qt::ClickFocus);
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (Listener* listener = context_.To(handle_, this)) listener->Clicked(handle_);
  });
}

void PushButton::ApplyStyle(const ButtonStyle& style) {
  setFont(ToQFont(style.font));
  // The caption is centred unless the style says otherwise; a push button has no vertical
  // alignment of its own, so the caption stays centred vertically.
  switch (style.horizontal) {
    case HorizontalAlignment::kCenter:
      setStyleSheet(QString());
      break;
    case HorizontalAlignment::kLeft:
      setStyleSheet(QStringLiteral("QPushButton { text-align: left; }"));
      break;
    case HorizontalAlignment::kRight:
      setStyleSheet(QStringLiteral("QPushButton { text-align: right; }"));
      break;
  }
}

// A button larger than the desktop, which only a damaged description makes, is painted as the
// part of it that can be seen, with its cut edges a few pixels out of sight: the style paints a
// button through an image of its whole size, gigabytes at the largest stored sizes.
void PushButton::paintEvent(QPaintEvent* event) {
  const QSize desktop = DesktopSize(*this);
  if (width() <= desktop.width() && height() <= desktop.height()) {
    QPushButton::paintEvent(event);
    return;
  }
  constexpr int kOutOfSight = 8;
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = visibleRegion()
                    .boundingRect()
                    .adjusted(-kOutOfSight, -kOutOfSight, kOutOfSight, kOutOfSight)
                    .intersected(rect());
  QStylePainter painter(this);
  painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace platform::qt
