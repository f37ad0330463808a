// fontconfig's own start (FcInit) parses, after the configuration, every snippet of its template
// folder (conf.avail), including the ones not enabled, only so that tools such as fc-conflist can
// describe them: about 40% of its work, and the largest single piece of the toolkit's start. The
// documented steps below make the same configuration (the same fonts and the same matches);
// the toolkit's FcInit() then finds it current and returns at once.
#include "platform/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace platform::qt {
namespace {

// A configuration without a cache folder is one fontconfig's start completes with defaults.
bool NamesACacheFolder(FcConfig* config) {
  FcStrList* folders = FcConfigGetCacheDirs(config);
  if (folders == nullptr) return false;
  const bool named = FcStrListNext(folders) != nullptr;
  FcStrListDone(folders);
  return named;
}

}  // namespace

void LoadFontConfiguration() {
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return;
    // Null: the default file (fonts.conf, or FONTCONFIG_FILE), with everything it includes. A
    // missing file is left to fontconfig's own start to report, once.
    const bool complete = FcConfigParseAndLoad(config, nullptr, FcFalse) &&
                          NamesACacheFolder(config) && FcConfigBuildFonts(config);
    // Current, it stays for the life of the process.
    if (!complete || !FcConfigSetCurrent(config)) FcConfigDestroy(config);
  });
}

}  // namespace platform::qt
