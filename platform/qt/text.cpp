// GBK <-> QString, and the byte arithmetic that edit boxes need for their limit and selection.
#include "platform/qt/text.h"

#include <unordered_map>

#include "platform/common/gbk.h"

namespace platform::qt {
namespace {

// The GBK bytes of one code point, 0 when it has none. Asked per character, so it is cached.
int CodePointBytes(char32_t code_point) {
  if (code_point < 0x80) return 1;
  thread_local std::unordered_map<char32_t, int> cache;
  auto found = cache.find(code_point);
  if (found != cache.end()) return found->second;
  const QByteArray utf8 = QString::fromUcs4(&code_point, 1).toUtf8();
  const std::optional<std::size_t> length = platform::GbkLength(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  const int bytes = length ? static_cast<int>(*length) : 0;
  cache.emplace(code_point, bytes);
  return bytes;
}

}  // namespace

QString FromGbk(std::string_view gbk) {
  const std::string utf8 = GbkToUtf8(gbk);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToGbk(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  if (std::optional<std::string> gbk =
          Utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
    return *gbk;
  // Some character has no GBK form: convert one character at a time.
  std::string out;
  for (qsizetype i = 0; i < text.size();) {
    const CharacterWidth width = WidthAt(text, i);
    if (width.has_gbk_form) {
      const QByteArray one = text.mid(i, width.units).toUtf8();
      out += Utf8ToGbk(std::string_view(one.constData(), static_cast<std::size_t>(one.size())))
                 .value_or("?");
    } else {
      out += '?';
    }
    i += width.units;
  }
  return out;
}

CharacterWidth WidthAt(const QString& text, qsizetype index) {
  const QChar c = text.at(index);
  CharacterWidth width;
  char32_t code_point = c.unicode();
  if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
    code_point = QChar::surrogateToUcs4(c, text.at(index + 1));
    width.units = 2;
  } else if (c.isSurrogate()) {
    width.has_gbk_form = false;  // a lone half of a pair
    return width;
  }
  const int bytes = CodePointBytes(code_point);
  width.has_gbk_form = bytes > 0;
  width.bytes = bytes > 0 ? bytes : 1;
  return width;
}

int GbkLength(const QString& text, qsizetype from, qsizetype to) {
  if (to < 0 || to > text.size()) to = text.size();
  int bytes = 0;
  for (qsizetype i = from; i < to;) {
    const CharacterWidth width = WidthAt(text, i);
    bytes += width.bytes;
    i += width.units;
  }
  return bytes;
}

int GbkOffsetOf(const QString& text, qsizetype index) { return GbkLength(text, 0, index); }

qsizetype IndexOfGbkOffset(const QString& text, int offset) {
  int bytes = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const CharacterWidth width = WidthAt(text, i);
    if (bytes + width.bytes > offset) break;
    bytes += width.bytes;
    i += width.units;
  }
  return i;
}

}  // namespace platform::qt
