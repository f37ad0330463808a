// Contrast as the web's accessibility guidelines measure it: relative luminance of sRGB colours.
#include "platform/qt/palette.h"

#include <QGuiApplication>
#include <cmath>
#include <utility>

namespace platform::qt {
namespace {

// Each channel is scaled to 0..1, its gamma is undone, and the weighted results are summed. The
// weights add up to 1, so black gives 0, white gives 1 and the grey 0xF0 gives about 0.871. Alpha
// is ignored.
double Luminance(const QColor& color) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
         0.0722 * linear(color.blue());
}

// Below this luminance white text reads better than black.
constexpr double kDarkBackground = 0.179;

// Black has luminance 0, so a ratio of 4.5 needs a background luminance of at least 4.5 * 0.05 -
// 0.05 = 0.175.
bool SuitsBlackText(const QColor& background) {
  return Contrast(Qt::black, background) >= kReadableContrast;
}

QPalette ClassicPalette() {
  const QColor face(0xF0, 0xF0, 0xF0);
  const QColor gray_text(0x6D, 0x6D, 0x6D);
  // Roles not set below keep what this constructor derives from the face colour.
  QPalette palette(face);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, face);
    palette.setColor(group, QPalette::Button, face);
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(group, QPalette::ToolTipText, Qt::black);
    palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
    palette.setColor(group, QPalette::Link, QColor(0x00, 0x66, 0xCC));
    palette.setColor(group, QPalette::PlaceholderText, gray_text);
    // The grey still reaches about 4.54:1 on the face, so disabled text stays readable without
    // being moved.
    const QColor text = group == QPalette::Disabled ? gray_text : QColor(Qt::black);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::ButtonText, text);
  }
  return palette;
}

}  // namespace

// The 0.05 added to both sides keeps the divisor above zero: black and white give 1.05 / 0.05 =
// 21. The order of the arguments does not matter.
double Contrast(const QColor& a, const QColor& b) {
  double lighter = Luminance(a) + 0.05;
  double darker = Luminance(b) + 0.05;
  if (lighter < darker) std::swap(lighter, darker);
  return lighter / darker;
}

QColor ReadableOn(const QColor& text, const QColor& background) {
  // At luminance 0.179 black and white both reach about 4.58:1, so the better of the two clears
  // 4.5 on an opaque background.
  const QColor target = Luminance(background) > kDarkBackground ? Qt::black : Qt::white;
  QColor color = text;
  // The contrast is tested before each step, so text that is already readable comes back
  // unchanged. Each step mixes from the original text, not from the last colour, so step 20 lands
  // on the target itself.
  for (int step = 1; step <= 20 && Contrast(color, background) < kReadableContrast; ++step) {
    const double t = step / 20.0;
    color =
        QColor::fromRgbF(static_cast<float>(text.redF() + (target.redF() - text.redF()) * t),
                         static_cast<float>(text.greenF() + (target.greenF() - text.greenF()) * t),
                         static_cast<float>(text.blueF() + (target.blueF() - text.blueF()) * t));
  }
  return color;
}

QPalette ReadablePalette(const QPalette& desktop) {
  // One dark background is enough to drop the whole desktop palette: 0x353535 gives about 1.7:1
  // against black.
  const bool light = SuitsBlackText(desktop.color(QPalette::Active, QPalette::Window)) &&
                     SuitsBlackText(desktop.color(QPalette::Active, QPalette::Button)) &&
                     SuitsBlackText(desktop.color(QPalette::Active, QPalette::Base));
  QPalette palette = light ? desktop : ClassicPalette();
  constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextOn[] = {
      {QPalette::WindowText, QPalette::Window},
      {QPalette::Text, QPalette::Base},
      {QPalette::ButtonText, QPalette::Button},
      {QPalette::HighlightedText, QPalette::Highlight},
      {QPalette::ToolTipText, QPalette::ToolTipBase},
      {QPalette::PlaceholderText, QPalette::Base},
  };
  // The text colours are corrected in the classic palette too, each group against its own
  // background.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (const auto& [text, background] : kTextOn)
      palette.setColor(group, text,
                       ReadableOn(palette.color(group, text), palette.color(group, background)));
  return palette;
}

QPalette ReadablePalette() {
  // Asked for every paint: made again only when the application's palette changes.
  static qint64 made_from = -1;
  static QPalette made;
  const QPalette desktop = QGuiApplication::palette();
  // The key identifies the palette's content, so an unchanged palette costs one comparison.
  if (desktop.cacheKey() != made_from) {
    made = ReadablePalette(desktop);
    made_from = desktop.cacheKey();
  }
  return made;
}

}  // namespace platform::qt
