// What an edit box takes of what the user enters: no control character it would not show, the
// case conversion, and the byte limit counted in GBK.
#include "platform/qt/edit_box.h"
#include "platform/qt/text.h"

namespace platform::qt {

namespace {

// A multi-line box shows tabs and line breaks; nothing shows any other control character.
bool Shows(QChar c, bool multi_line) {
  if (c.category() != QChar::Other_Control) return true;
  return multi_line && (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'));
}

}  // namespace

QString FirstLineOf(const QString& entered) {
  for (qsizetype i = 0; i < entered.size(); ++i) {
    const QChar c = entered.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
      return entered.left(i);
  }
  return entered;
}

QString FittingPart(QString entered, int kept_bytes, const EditStyle& style) {
  entered.removeIf([&style](QChar c) { return !Shows(c, style.multi_line); });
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
