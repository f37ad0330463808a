// Every conversion between the toolkit's Unicode and the frame's GBK bytes happens here, over
// platform/common/gbk.h; the counting is the edit boxes' rules of platform/common/input_policy.h
// over a QString's UTF-16.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "platform/common/input_policy.h"

namespace platform::qt {

// The QString's own units, without a copy.
inline std::u16string_view Utf16Of(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}
inline QString FromUtf16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Bytes that are no GBK character show as U+FFFD; never fails.
QString FromGbk(std::string_view gbk);

// Characters without a GBK form become "?", as a code-page conversion gives them.
std::string ToGbk(const QString& text);

// The GBK length of text[from, to).
int GbkLength(const QString& text, qsizetype from = 0, qsizetype to = -1);

// Byte offset in the GBK form of `text` <-> index into `text`. An offset inside a two-byte
// character stands for the start of that character.
int GbkOffsetOf(const QString& text, qsizetype index);
qsizetype IndexOfGbkOffset(const QString& text, int offset);

}  // namespace platform::qt
