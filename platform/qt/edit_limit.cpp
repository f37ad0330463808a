// The byte limit of an edit box, counted in GBK, and its case conversion.
#include "platform/qt/edit_box.h"
#include "platform/qt/text.h"

namespace platform::qt {

QString FittingPart(QString entered, int kept_bytes, const EditStyle& style) {
  if (style.case_conversion == 1) entered = entered.toLower();
  if (style.case_conversion == 2) entered = entered.toUpper();
  const int limit = style.max_bytes > 0 ? style.max_bytes : kToolkitLimit;
  int bytes = kept_bytes;
  qsizetype end = 0;
  while (end < entered.size()) {
    const CharacterWidth width = WidthAt(entered, end);
    if (!width.has_gbk_form || bytes + width.bytes > limit) break;
    bytes += width.bytes;
    end += width.units;
  }
  return entered.left(end);
}

}  // namespace platform::qt
