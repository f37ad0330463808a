// A push button: never the default button and never pressed by Enter on its own; a click by the
// mouse or by Space reports Clicked.
#pragma once

#include <QPushButton>

#include "platform/qt/context.h"

namespace platform::qt {

class PushButton : public QPushButton {
 public:
  PushButton(Context& context, Handle handle, QWidget* parent);
  void ApplyStyle(const ButtonStyle& style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Context& context_;
  Handle handle_;
};

}  // namespace platform::qt
