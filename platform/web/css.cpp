#include "platform/web/css.h"

#include <algorithm>
#include <string_view>

#include "platform/common/gbk.h"

namespace platform::web {
namespace {

// The families that stand in for a face of another desktop, in the order a browser should try
// them (Windows, macOS, Linux), before the sans-serif CJK fonts.
struct FaceFamilies {
  std::u16string_view face;
  std::u16string_view families;
};
constexpr FaceFamilies kFaces[] = {
    {u"宋体", u"SimSun,\"Songti SC\",\"Noto Serif CJK SC\",\"Source Han Serif SC\","},
    {u"新宋体", u"NSimSun,SimSun,\"Songti SC\",\"Noto Serif CJK SC\","},
    {u"黑体", u"SimHei,\"Heiti SC\",\"Noto Sans CJK SC\","},
    {u"楷体", u"KaiTi,\"Kaiti SC\",STKaiti,"},
    {u"仿宋", u"FangSong,STFangsong,"},
    {u"微软雅黑", u"\"Microsoft YaHei\",\"PingFang SC\","},
};
constexpr std::u16string_view kCjkSans =
    u"\"Microsoft YaHei\",\"PingFang SC\",\"Hiragino Sans GB\",\"Noto Sans CJK SC\","
    u"\"Source Han Sans SC\",\"WenQuanYi Micro Hei\",\"Droid Sans Fallback\",sans-serif";

std::u16string Number(int value) {
  std::u16string digits;
  const std::string ascii = std::to_string(value);
  digits.assign(ascii.begin(), ascii.end());
  return digits;
}

// The face as a quoted CSS string: only characters a family name may have.
std::u16string Quoted(std::u16string_view face) {
  std::u16string quoted = u"\"";
  for (char16_t unit : face)
    if (unit >= 0x20 && unit != u'"' && unit != u'\\' && unit != u';' && unit != u'{' &&
        unit != u'}')
      quoted += unit;
  return quoted + u"\",";
}

}  // namespace

int CssPixels(const Font& font) {
  if (font.is_default || font.height == 0) return 12;
  // A cell height takes in the internal leading, about a fifth of it on CJK fonts.
  const int pixels = font.height < 0 ? -font.height : font.height * 4 / 5;
  return std::clamp(pixels, 1, 400);
}

std::u16string CssFont(const Font& font) {
  std::u16string css;
  if (!font.is_default && font.italic) css += u"italic ";
  css += Number(font.is_default ? 400 : std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000));
  css += u' ';
  css += Number(CssPixels(font));
  css += u"px ";
  const std::u16string face = font.is_default ? std::u16string() : GbkToUtf16(font.face);
  if (!face.empty()) {
    bool known = false;
    for (const FaceFamilies& f : kFaces) {
      if (face == f.face) {
        css += f.families;
        known = true;
      }
    }
    if (!known) css += Quoted(face);
  }
  return css + std::u16string(kCjkSans);
}

}  // namespace platform::web
