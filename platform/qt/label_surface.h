// A label: a plain widget with no background of its own, painted by the listener.
#pragma once

#include <QWidget>
#include <string>

#include "platform/qt/context.h"

namespace platform::qt {

class LabelSurface : public QWidget {
 public:
  LabelSurface(Context& context, Handle handle, QWidget* parent);

  // The label keeps its text as the bytes it was given; the listener paints it.
  std::string text;
  // What the listener painted into it last, for assistive technology.
  QString painted;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Context& context_;
  Handle handle_;
};

}  // namespace platform::qt
