// Every conversion between the toolkit's Unicode and the frame's GBK bytes happens here, over the
// iconv converters of platform/common/gbk.h.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

// Bytes that are no GBK character show as U+FFFD; never fails.
QString FromGbk(std::string_view gbk);

// Characters without a GBK form become "?", as a code-page conversion gives them.
std::string ToGbk(const QString& text);

// The GBK bytes of the character that starts at `index` (1 for one without a GBK form, which
// becomes "?"), and the number of UTF-16 units it takes.
struct CharacterWidth {
  int bytes = 1;
  qsizetype units = 1;
  bool has_gbk_form = true;
};
CharacterWidth WidthAt(const QString& text, qsizetype index);

// The GBK length of text[from, to).
int GbkLength(const QString& text, qsizetype from = 0, qsizetype to = -1);

// Byte offset in the GBK form of `text` <-> index into `text`. An offset inside a two-byte
// character stands for the start of that character.
int GbkOffsetOf(const QString& text, qsizetype index);
qsizetype IndexOfGbkOffset(const QString& text, int offset);

}  // namespace platform::qt
