// The default GUI font asks for a CJK face by name and falls back to the system's message font;
// a logical font with an empty or unknown face gets the default face, so that Chinese texts show
// on any Windows that has a CJK font at all.
#include "platform/win32/fonts.h"

#include <algorithm>

#include "platform/win32/gbk_wide.h"

namespace platform::win32 {
namespace {

// In the order asked for: the desktop's own Chinese UI fonts first, then those that come with
// Linux systems (which Wine shows).
constexpr const wchar_t* kCjkFaces[] = {
    L"Microsoft YaHei UI",  L"Microsoft YaHei",  L"SimSun",
    L"WenQuanYi Micro Hei", L"Noto Sans CJK SC",
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceExists(HDC dc, const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::copy(face.begin(), face.end(), wanted.lfFaceName);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

std::wstring SystemMessageFace() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return metrics.lfMessageFont.lfFaceName;
  return L"MS Shell Dlg";
}

}  // namespace

void Fonts::ChooseDefaultFace() {
  HDC dc = GetDC(nullptr);
  default_face_.clear();
  for (const wchar_t* face : kCjkFaces) {
    if (FaceExists(dc, face)) {
      default_face_ = face;
      break;
    }
  }
  if (default_face_.empty()) default_face_ = SystemMessageFace();
  ReleaseDC(nullptr, dc);
}

HFONT Fonts::Get(const Font& font, UINT dpi) {
  const Key key{dpi,         font.is_default, font.height,     font.weight,
                font.italic, font.underline,  font.strike_out, font.face};
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;

  if (default_face_.empty()) ChooseDefaultFace();
  LOGFONTW logical{};
  logical.lfCharSet = DEFAULT_CHARSET;
  logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logical.lfPitchAndFamily = DEFAULT_PITCH;
  std::wstring face = default_face_;
  if (font.is_default) {
    logical.lfHeight = -MulDiv(kDefaultPixelSize, static_cast<int>(dpi), 96);
    logical.lfWeight = FW_NORMAL;
    logical.lfQuality = DEFAULT_QUALITY;
  } else {
    logical.lfHeight =
        MulDiv(font.height != 0 ? font.height : -kDefaultPixelSize, static_cast<int>(dpi), 96);
    logical.lfWeight = std::clamp(font.weight, 0, 1000);
    logical.lfItalic = font.italic;
    logical.lfUnderline = font.underline;
    logical.lfStrikeOut = font.strike_out;
    logical.lfQuality = PROOF_QUALITY;
    const std::wstring asked = GbkToWide(font.face);
    HDC dc = GetDC(nullptr);
    if (FaceExists(dc, asked)) face = asked;
    ReleaseDC(nullptr, dc);
  }
  std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1),
              logical.lfFaceName);
  HFONT created = CreateFontIndirectW(&logical);
  if (created == nullptr) created = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.emplace(key, created);
  return created;
}

int Fonts::CharacterHeight(const Font& font) {
  if (font.is_default || font.height == 0) return kDefaultPixelSize;
  if (font.height < 0) return -font.height;
  // A cell height: the character height is what is left without the internal leading.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Get(font));
  TEXTMETRICW metrics{};
  const bool measured = GetTextMetricsW(dc, &metrics) != 0;
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int height = measured ? metrics.tmHeight - metrics.tmInternalLeading : font.height;
  return height > 0 ? height : kDefaultPixelSize;
}

void Fonts::Clear() {
  for (auto& [key, font] : fonts_)
    if (font != GetStockObject(DEFAULT_GUI_FONT)) DeleteObject(font);
  fonts_.clear();
}

}  // namespace platform::win32
