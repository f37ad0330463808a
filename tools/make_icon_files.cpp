// Writes the program's icon as PNG files at the sizes asked for: the hicolor theme's tree for
// installation (with the scalable SVG), or previews with every pixel enlarged, for looking at the
// drawing; or the icon group as the Windows icon file that bmi.exe carries
// (platform/win32/resources/default_icon.ico is made with it).
//
//   make_icon_files DIR NAME SIZE...               DIR/SIZExSIZE/apps/NAME.png for each SIZE, and
//                                                  DIR/scalable/apps/NAME.svg
//   make_icon_files --preview SCALE DIR NAME SIZE...  DIR/NAME-SIZExSIZE.png, each pixel
//                                                     SCALE x SCALE (1 to 64)
//   make_icon_files --ico FILE                     FILE: the images of kWindowsIconSizes
// A SIZE is from 16 to 1024.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "resources/default_icon.h"
#include "tools/ico_writer.h"
#include "tools/png_writer.h"

namespace {

int Usage() {
  std::fputs("usage: make_icon_files [--preview SCALE] DIR NAME SIZE... | --ico FILE\n", stderr);
  return 2;
}

// The whole text as a number from `low` to `high`, or 0.
int Number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return 0;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--ico") {
    std::vector<std::vector<std::uint32_t>> pixels(std::size(program::kWindowsIconSizes));
    std::vector<platform::IconImage> images;
    for (std::size_t i = 0; i < pixels.size(); ++i)
      images.push_back(program::DrawIcon(program::kWindowsIconSizes[i], pixels[i]));
    if (program::WriteIco(argv[2], images)) return 0;
    std::fprintf(stderr, "make_icon_files: cannot write %s\n", argv[2]);
    return 1;
  }
  int scale = 0;  // 0: the hicolor tree
  int next = 1;
  if (argc > 1 && std::string_view(argv[1]) == "--preview") {
    if (argc < 3 || (scale = Number(argv[2], 1, 64)) == 0) return Usage();
    next = 3;
  }
  if (argc - next < 3) return Usage();
  const std::filesystem::path root(argv[next]);
  const std::string name(argv[next + 1]);

  std::vector<std::uint32_t> pixels;
  for (int i = next + 2; i < argc; ++i) {
    const int size = Number(argv[i], 16, 1024);
    if (size == 0) return Usage();
    const platform::IconImage image = program::DrawIcon(size, pixels);
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = scale == 0 ? root / square / "apps" / (name + ".png")
                                                  : root / (name + "-" + square + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !program::WritePng(file, image, scale == 0 ? 1 : scale)) {
      std::fprintf(stderr, "make_icon_files: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  if (scale == 0) {
    const std::filesystem::path file = root / "scalable" / "apps" / (name + ".svg");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream svg(file, std::ios::binary | std::ios::trunc);
    svg << program::IconSvg(256);
    if (error || !svg.flush()) {
      std::fprintf(stderr, "make_icon_files: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
