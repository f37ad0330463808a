// Fonts: the 12-pixel default in the desktop's Chinese font and the mapping of logical-font fields.
#include "platform/qt/fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_choice.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// The families in the order the toolkit tries them for each character. The toolkit gets the
// family fontconfig chose, not the face: it takes a family it has by that name as it is, past
// the user's configuration.
QFont FamilyFont(const QString& face) {
  QStringList families;
  for (const std::string& asked : {face.toStdString(), std::string()}) {
    const QString family = QString::fromStdString(ChooseFamily(asked));
    if (!family.isEmpty() && !families.contains(family)) families << family;
  }
  QFont font;
  if (!families.isEmpty()) font.setFamilies(families);
  return font;
}

// The character height that gives a cell of `cell` pixels in the font's family.
int PixelSizeForCell(QFont font, int cell) {
  constexpr int kProbe = 100;
  font.setPixelSize(kProbe);
  const int probe_cell = QFontMetrics(font).height();
  if (probe_cell <= 0) return cell;
  return std::max(1,
                  static_cast<int>(std::lround(cell * static_cast<double>(kProbe) / probe_cell)));
}

}  // namespace

QFont DefaultGuiFont() {
  QFont font = FamilyFont(QString());
  font.setPixelSize(kDefaultPixelSize);
  return font;
}

QFont ToQFont(const Font& logical) {
  if (logical.is_default) return DefaultGuiFont();
  QFont font = FamilyFont(FromGbk(logical.face));
  if (logical.height < 0) {
    font.setPixelSize(-logical.height);
  } else if (logical.height > 0) {
    font.setPixelSize(PixelSizeForCell(font, logical.height));
  } else {
    font.setPixelSize(kDefaultPixelSize);
  }
  // Weights are on the same 1..1000 scale; 0 means "don't care".
  const int weight = logical.weight <= 0 ? 400 : std::clamp(logical.weight, 1, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(logical.italic);
  font.setUnderline(logical.underline);
  font.setStrikeOut(logical.strike_out);
  return font;
}

int CharacterHeightOf(const Font& font) {
  const int pixels = ToQFont(font).pixelSize();
  return pixels > 0 ? pixels : kDefaultPixelSize;
}

}  // namespace platform::qt
