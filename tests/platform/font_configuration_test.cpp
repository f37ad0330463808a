// The font configuration the backend loads against the one fontconfig's own start makes: the same
// folders, fonts and matches, without the descriptions of the snippets that are not enabled. Its
// own program, so that nothing has asked fontconfig for a configuration before.
#include "platform/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace platform::qt {
namespace {

std::string Unparsed(FcPattern* pattern) {
  FcChar8* text = FcNameUnparse(pattern);
  std::string unparsed(reinterpret_cast<const char*>(text));
  FcStrFree(text);
  return unparsed;
}

std::vector<std::string> Folders(FcStrList* list) {
  std::vector<std::string> folders;
  while (FcChar8* folder = FcStrListNext(list))
    folders.emplace_back(reinterpret_cast<char*>(folder));
  FcStrListDone(list);
  return folders;
}

std::set<std::string> Fonts(FcConfig* config) {
  FcPattern* any = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, nullptr);
  FcFontSet* fonts = FcFontList(config, any, objects);
  std::set<std::string> listed;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i)
    listed.insert(Unparsed(fonts->fonts[i]));
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(any);
  return listed;
}

// The font and the rendering settings (hinting, antialiasing, ...) a request comes to.
std::string Match(FcConfig* config, const char* request) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string matched = match != nullptr ? Unparsed(match) : "(none)";
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return matched;
}

int DisabledSnippets(FcConfig* config) {
  FcConfigFileInfoIter files;
  FcConfigFileInfoIterInit(config, &files);
  int disabled = 0;
  do {
    FcChar8 *name = nullptr, *description = nullptr;
    FcBool enabled = FcTrue;
    if (FcConfigFileInfoIterGet(config, &files, &name, &description, &enabled) && !enabled)
      ++disabled;
    FcStrFree(name);
    FcStrFree(description);
  } while (FcConfigFileInfoIterNext(config, &files));
  return disabled;
}

TEST(FontConfiguration, IsFontconfigsOwnWithoutTheDescriptionsOfDisabledSnippets) {
  LoadFontConfiguration();
  FcConfig* loaded = FcConfigGetCurrent();
  FcConfig* own = FcInitLoadConfigAndFonts();
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Folders(FcConfigGetFontDirs(loaded)), Folders(FcConfigGetFontDirs(own)));
  EXPECT_EQ(Folders(FcConfigGetCacheDirs(loaded)), Folders(FcConfigGetCacheDirs(own)));
  EXPECT_EQ(Fonts(loaded), Fonts(own));
  EXPECT_FALSE(Fonts(loaded).empty());
  for (const char* request :
       {"WenQuanYi Micro Hei:pixelsize=12", "WenQuanYi Micro Hei:pixelsize=16", "sans-serif",
        "serif:lang=zh-cn", "monospace:bold", "Arial:italic"}) {
    EXPECT_EQ(Match(loaded, request), Match(own, request)) << request;
  }
  // What the toolkit's FcInit() leaves as it is, and the work it was spared.
  FcInit();
  EXPECT_EQ(FcConfigGetCurrent(), loaded);
  EXPECT_EQ(DisabledSnippets(loaded), 0);
  EXPECT_GT(DisabledSnippets(own), 0);
  FcConfigDestroy(own);
}

}  // namespace
}  // namespace platform::qt
