// A pattern as a desktop's programs build it for text in the window's language: the requested
// family, then the generic one, with the language, through the configuration's substitutions
// and its defaults to the best match.
#include "platform/qt/font_choice.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>

namespace platform::qt {
namespace {

// Every text of the program is GBK: simplified Chinese.
constexpr char kLanguage[] = "zh-cn";
constexpr char kGenericFamily[] = "sans-serif";

const FcChar8* Bytes(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// A font's family names come with the language of each; the toolkit knows a family by the
// English one, which fontconfig does not always put first.
std::string EnglishFamily(FcPattern* font) {
  std::string first;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    const char* name = reinterpret_cast<const char*>(family);
    if (i == 0) first = name;
    FcChar8* language = nullptr;
    if (FcPatternGetString(font, FC_FAMILYLANG, i, &language) == FcResultMatch &&
        FcStrCmpIgnoreCase(language, Bytes("en")) == 0)
      return name;
  }
  return first;
}

std::string Match(const std::string& face) {
  std::string chosen;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return chosen;
  if (!face.empty()) FcPatternAddString(pattern, FC_FAMILY, Bytes(face.c_str()));
  FcPatternAddString(pattern, FC_FAMILY, Bytes(kGenericFamily));
  FcPatternAddString(pattern, FC_LANG, Bytes(kLanguage));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
    chosen = EnglishFamily(font);
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pattern);
  return chosen;
}

}  // namespace

std::string ChooseFamily(const std::string& face) {
  // Each label's paint asks again; fontconfig's match costs more than the lookup.
  static std::mutex guard;
  static std::map<std::string, std::string> chosen;
  const std::lock_guard<std::mutex> lock(guard);
  auto found = chosen.find(face);
  if (found == chosen.end()) found = chosen.emplace(face, Match(face)).first;
  return found->second;
}

}  // namespace platform::qt
