// Label painting: clip, background, border, then the text with its effect.
#include "window/label.h"

#include <algorithm>

#include "window/colors.h"
#include "window/fonts.h"

namespace window {
namespace {

using platform::Color;
using platform::Rect;

// Creates a label's control and paints it from the stored properties. Build passes only the flags
// and the geometry to the platform; caption, colours and font stay in the properties until Paint
// hands them to PaintLabel with the current client size. PaintLabel clips to the dirty area and
// fills it, lets PaintBorder draw the frame and return the rectangle inside it, and draws the
// caption there.
constexpr Color kWhite = platform::Rgb(255, 255, 255);
constexpr Color kBlack = platform::Rgb(0, 0, 0);
constexpr Color kShadow = platform::Rgb(128, 128, 128);
constexpr Color kDarkShadow = platform::Rgb(64, 64, 64);

Rect Inset(const Rect& r, int d) {
  // A rectangle too small for the inset ends with size 0: width 3 inset by 2 would be -1. Ring
  // then draws nothing for it.
  return {r.left + d, r.top + d, std::max(0, r.width - 2 * d), std::max(0, r.height - 2 * d)};
}

Rect Shifted(Rect r, int d) {
  r.left += d;
  r.top += d;
  return r;
}

// One ring of a frame: top and left in one colour, bottom and right in another.
void Ring(platform::Painter& painter, const Rect& r, Color top_left, Color bottom_right) {
  // Without this, an empty rectangle would still get lines one pixel thick, the bottom one at a
  // height of 0 lying above its top.
  if (r.width <= 0 || r.height <= 0) return;
  painter.Fill({r.left, r.top, r.width, 1}, top_left);
  painter.Fill({r.left, r.top, 1, r.height}, top_left);
  // Filled after the top and left lines, so the top-right and bottom-left corner pixels take the
  // second colour.
  painter.Fill({r.left, r.bottom() - 1, r.width, 1}, bottom_right);
  painter.Fill({r.right() - 1, r.top, 1, r.height}, bottom_right);
}

Color Mix(Color a, Color b, int step, int steps) {
  // Integer steps per channel: from 0 to 255, step 1 of 2 gives 127. Step 0 gives a exactly, and b
  // is reached only when step equals steps. The lower bound of 1 prevents a division by zero.
  auto channel = [&](int x, int y) { return x + (y - x) * step / std::max(1, steps); };
  return platform::Rgb(channel(platform::Red(a), platform::Red(b)),
                       channel(platform::Green(a), platform::Green(b)),
                       channel(platform::Blue(a), platform::Blue(b)));
}

// Draws the border and returns what is left inside it for the text.
Rect PaintBorder(const LabelProperties& p, const Rect& client, platform::Painter& painter) {
  switch (p.border) {
    case 1:  // sunken client edge
      Ring(painter, client, kShadow, kWhite);
      Ring(painter, Inset(client, 1), kDarkShadow, platform::Rgb(223, 223, 223));
      return Inset(client, 2);
    case 2:  // raised frame
      Ring(painter, client, platform::Rgb(223, 223, 223), kDarkShadow);
      Ring(painter, Inset(client, 1), kWhite, kShadow);
      return Inset(client, 2);
    case 3:  // thin static edge
      Ring(painter, client, kShadow, kWhite);
      return Inset(client, 1);
    case 4:  // sunken edge inside a frame
      Ring(painter, client, platform::Rgb(223, 223, 223), kDarkShadow);
      Ring(painter, Inset(client, 1), kShadow, kWhite);
      Ring(painter, Inset(client, 2), kDarkShadow, platform::Rgb(223, 223, 223));
      return Inset(client, 3);
    case 5:  // single line
      Ring(painter, client, kBlack, kBlack);
      return Inset(client, 1);
    case 6: {  // gradient from the outer through the middle to the inner colour
      // At most half the shorter side, so the rings cannot cross: a client of 40 by 10 gets 5 at
      // most. A negative stored width draws no ring.
      const int width =
          std::clamp(p.gradient_border_width, 0, std::min(client.width, client.height) / 2);
      const auto& c = p.gradient_border_colors;
      for (int i = 0; i < width; ++i) {
        // For width 5, half is 2: rings 0 and 1 run from c[0] towards c[1], rings 2 to 4 from c[1]
        // towards c[2] in thirds. For width 1, half is raised from 0 to 1 and the single ring is
        // plain c[0].
        const int half = std::max(1, width / 2);
        const Color color =
            i < half ? Mix(c[0], c[1], i, half) : Mix(c[1], c[2], i - half, width - half);
        Ring(painter, Inset(client, i), color, color);
      }
      return Inset(client, width);
    }
    default:
      return client;
  }
}

}  // namespace

void PaintLabel(const LabelProperties& p, platform::Size size, platform::Painter& painter,
                const platform::Rect& dirty) {
  const Rect client{0, 0, size.width, size.height};
  const Rect area = Intersect(dirty, client);
  painter.Clip(area);
  painter.Fill(area, ResolveColor(p.back_color, platform::SystemColorIndex::kButtonFace));
  // Laid out from the whole client, not the dirty area, so the border and the text keep their
  // place in a partial repaint.
  const Rect text = PaintBorder(p, client, painter);
  if (p.caption.empty()) return;

  const platform::Font font = FontOf(p.font);
  platform::TextFormat format;
  format.horizontal = static_cast<platform::HorizontalAlignment>(std::clamp(p.alignment, 0, 2));
  format.word_wrap = p.word_wrap;
  // Wrapped text starts at the top whatever vertical alignment is stored.
  format.vertical =
      p.word_wrap
          ? platform::VerticalAlignment::kTop
          : static_cast<platform::VerticalAlignment>(std::clamp(p.vertical_alignment, 0, 2));
  const Color color = ResolveColor(p.text_color, platform::SystemColorIndex::kWindowText);
  auto draw = [&](const Rect& r, Color c) { painter.DrawText(r, p.caption, font, c, format); };
  switch (p.effect) {
    case 1:  // a white copy below and to the right, the text on top
      draw(Shifted(text, 1), kWhite);
      draw(text, color);
      break;
    case 2:  // a white copy in place, the text below and to the right of it
      // The later draw covers the earlier one, so white shows only along the upper left of the
      // letters.
      draw(text, kWhite);
      draw(Shifted(text, 1), color);
      break;
    case 3:  // a black shadow two pixels off
      draw(Shifted(text, 2), kBlack);
      draw(text, color);
      break;
    default:
      draw(text, color);
      break;
  }
}

std::unique_ptr<Control> Label::Build(UnitRecord& record, platform::Handle parent, int child_id) {
  std::optional<LabelProperties> properties = kLabelTable.Decode(record.properties);
  if (!properties) return nullptr;
  platform::ControlStyle style;
  style.kind = platform::ControlKind::kLabel;
  style.disabled = (record.flags & kFlagDisabled) != 0;
  style.tab_stop = (record.flags & kFlagTabStop) != 0;
  const platform::Handle handle = platform::Current().CreateControl(
      style, parent, child_id, {record.left, record.top, record.width, record.height});
  // No Label exists yet at this point, so a refusal leaves only the decoded properties to drop.
  if (handle == 0) return nullptr;
  return std::unique_ptr<Label>(new Label(record, handle, std::move(*properties)));
}

void Label::Paint(platform::Painter& painter, const platform::Rect& dirty) {
  // The size is asked for at each paint, so the layout follows a resized label.
  PaintLabel(properties(), platform().ClientSize(handle()), painter, dirty);
}

}  // namespace window
