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
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
      chosen = reinterpret_cast<const char*>(family);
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
