// The platform's Painter over a QPainter: what a label or a window draws in response to Paint.
#pragma once

#include <QPainter>
#include <QRegion>

#include "platform/types.h"

namespace platform::qt {

class QtPainter : public Painter {
 public:
  // Drawing starts restricted to `allowed` (the region that needs painting).
  QtPainter(QPainter& painter, const QRegion& allowed);

  void Clip(const Rect& rect) override;
  void Fill(const Rect& rect, Color color) override;
  void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                const TextFormat& format) override;

  // The text drawn last, its line breaks as newlines (what assistive technology reads).
  const QString& DrawnText() const { return drawn_; }

 private:
  QPainter& painter_;
  QString drawn_;
};

}  // namespace platform::qt
