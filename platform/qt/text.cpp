// GBK <-> QString, and the byte arithmetic that edit boxes need for their limit and selection.
#include "platform/qt/text.h"

#include "platform/common/gbk.h"

namespace platform::qt {

QString FromGbk(std::string_view gbk) { return FromUtf16(GbkToUtf16(gbk)); }

std::string ToGbk(const QString& text) { return GbkWithMarks(Utf16Of(text)); }

// Indexes count UTF-16 units, the result bytes: "a中" is 2 units but 3 bytes.
int GbkLength(const QString& text, qsizetype from, qsizetype to) {
  if (to < 0 || to > text.size()) to = text.size();
  // With `to` already held to the size, this also catches a `from` past the end, for which
  // `substr` would throw.
  if (from >= to) return 0;
  return GbkBytes(
      Utf16Of(text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

int GbkOffsetOf(const QString& text, qsizetype index) {
  // A negative index counts as 0; cast unclamped, -1 would become the largest `std::size_t`.
  return platform::GbkOffsetOf(Utf16Of(text),
                               static_cast<std::size_t>(std::max<qsizetype>(0, index)));
}

qsizetype IndexOfGbkOffset(const QString& text, int offset) {
  return static_cast<qsizetype>(platform::IndexOfGbkOffset(Utf16Of(text), offset));
}

}  // namespace platform::qt
