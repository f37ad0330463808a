// Fonts: the default GUI font (12 pixels, in a CJK face where the system has one) and the
// platform's logical fonts, created once each and kept until the backend goes down.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/types.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

inline constexpr int kDefaultPixelSize = 12;

class Fonts {
 public:
  Fonts() = default;
  ~Fonts() { Clear(); }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Picks the face of the default GUI font; until then the system's message font is used.
  void ChooseDefaultFace();
  const std::wstring& DefaultFace() const { return default_face_; }

  // The font at a DPI: its pixel heights are those of a 96-DPI screen.
  HFONT Get(const Font& font, UINT dpi = 96);
  // Height in pixels (of a 96-DPI screen) of one full-width character.
  int CharacterHeight(const Font& font);
  void Clear();

 private:
  using Key = std::tuple<UINT, bool, int, int, bool, bool, bool, std::string>;
  std::map<Key, HFONT> fonts_;
  std::wstring default_face_;
};

}  // namespace platform::win32
