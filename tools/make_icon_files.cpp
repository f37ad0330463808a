// Writes the program's icon as PNG files: the hicolor theme's tree for installation, or a
// preview with every pixel enlarged, for looking at the drawing; or as the Windows icon file that
// the Windows program carries (platform/win32/resources/default_icon.ico is made with it).
//
//   make_icon_files DIR               DIR/16x16/apps/bmi.png, DIR/32x32/apps/bmi.png, DIR/48x48/...
//   make_icon_files --preview N DIR   DIR/bmi-16x16.png ... each pixel N x N (1 to 64)
//   make_icon_files --ico FILE        FILE: the three images in one .ico
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "resources/default_icon.h"
#include "tools/ico_writer.h"
#include "tools/png_writer.h"

namespace {

int Usage() {
  std::fputs("usage: make_icon_files [--preview SCALE] DIR | --ico FILE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--ico") {
    if (program::WriteIco(argv[2], program::DefaultIcon())) return 0;
    std::fprintf(stderr, "make_icon_files: cannot write %s\n", argv[2]);
    return 1;
  }
  int scale = 0;  // 0: the hicolor tree
  int next = 1;
  if (argc == 4 && std::string_view(argv[1]) == "--preview") {
    const std::string_view text(argv[2]);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > 64)
      return Usage();
    next = 3;
  } else if (argc != 2) {
    return Usage();
  }
  const std::filesystem::path root(argv[next]);

  for (const platform::IconImage& image : program::DefaultIcon()) {
    const std::string size = std::to_string(image.width) + "x" + std::to_string(image.height);
    const std::filesystem::path file =
        scale == 0 ? root / size / "apps" / "bmi.png" : root / ("bmi-" + size + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !program::WritePng(file, image, scale == 0 ? 1 : scale)) {
      std::fprintf(stderr, "make_icon_files: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
