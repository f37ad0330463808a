// Painting calls: an invalidated label or window is painted through the listener, with a painter
// to draw with. What the drawing looks like in pixels is each backend's own.
#include <algorithm>

#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

using platform::ControlKind;

using Painting = Fixture;

TEST_F(Painting, AnInvalidatedLabelOrWindowIsPaintedThroughTheListener) {
  const Handle window = MakeWindow();
  const Handle label = MakeControl(ControlKind::kLabel, window, {10, 60, 100, 20});
  ShowAll(window, {label});
  platform_.SetText(label, Gbk("标签"));
  EXPECT_EQ(platform_.GetText(label), Gbk("标签"));
  for (const Handle invalidated : {label, window}) {
    SCOPED_TRACE(invalidated == label ? "the label" : "the window");
    int drawn = 0;
    recorder_.on_paint = [&](Handle handle, platform::Painter& painter, const platform::Rect&) {
      if (handle != invalidated) return;
      painter.Fill({0, 0, 10, 10}, platform::Rgb(0, 128, 0));
      ++drawn;
    };
    recorder_.painted.clear();
    platform_.Invalidate(invalidated);
    driver_.Settle();
    EXPECT_NE(std::find(recorder_.painted.begin(), recorder_.painted.end(), invalidated),
              recorder_.painted.end());
    EXPECT_GE(drawn, 1);
  }
}

}  // namespace
}  // namespace conformance
