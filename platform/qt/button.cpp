// The push button and its caption's font and alignment.
#include "platform/qt/button.h"

#include "platform/qt/fonts.h"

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

}  // namespace platform::qt
