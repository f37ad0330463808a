// The painter of a label or a window's client area: what the frame draws becomes one picture of
// elements (page.js), put in place of the last one when the painting ends.
#pragma once

#include "platform/platform.h"

namespace platform::web {

class PagePainter : public Painter {
 public:
  explicit PagePainter(Handle handle);
  ~PagePainter() override;
  PagePainter(const PagePainter&) = delete;
  PagePainter& operator=(const PagePainter&) = delete;

  void Clip(const Rect& rect) override;
  void Fill(const Rect& rect, Color color) override;
  void DrawText(const Rect& rect, std::string_view text, const Font& font, Color color,
                const TextFormat& format) override;

 private:
  Rect clip_;
  bool clipped_ = false;
};

}  // namespace platform::web
