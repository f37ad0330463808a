// The PNG and .ico encoders, checked by an independent decoder (ImageMagick): what the desktop
// reads from the icon files must be the very pixels of the images, alpha included, at any scale
// and any width; the .ico that the Windows program carries is the one the encoder makes of the
// icon now; and the SVG, rendered by librsvg, is the drawing of the PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "resources/default_icon.h"
#include "tools/ico_writer.h"
#include "tools/png_writer.h"

namespace {

using platform::IconImage;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      out.append(buffer.data(), n);
    pclose(pipe);
  }
  return out;
}

// An odd width, so that a row is no multiple of four bytes of mask, and fifteen different colours
// and alphas, so that a swapped channel shows.
constexpr std::array<std::uint32_t, 15> kOddPixels = {
    0x00000000, 0xFF112233, 0x80445566, 0xFF778899, 0x01AABBCC, 0xFFDDEEFF, 0xFFFF0000, 0x7F00FF00,
    0xFF0000FF, 0x40123456, 0xFF654321, 0xC0FEDCBA, 0xFF0F1E2D, 0xFEC0FFEE, 0xFFFFFFFF};
constexpr IconImage kOdd{5, 3, kOddPixels.data()};

// The drawing at `size`, kept for the whole run so that a case can point at it.
IconImage Drawn(int size) {
  static std::array<std::vector<std::uint32_t>, 257> pixels;
  return program::DrawIcon(size, pixels[static_cast<std::size_t>(size)]);
}

struct Case {
  const char* name;
  IconImage image;
  int scale;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PngTest : public testing::TestWithParam<Case> {};

// What a decoder writes as 8-bit RGBA, as 0xAARRGGBB words.
std::vector<std::uint32_t> Rgba(const std::string& bytes) {
  std::vector<std::uint32_t> pixels;
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    pixels.push_back(byte(3) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2));
  }
  return pixels;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// What ImageMagick reads from `file`: the pixels of `image`, each a `scale` x `scale` block.
void ExpectDecodesTo(const std::string& file, const IconImage& image, int scale) {
  const int width = image.width * scale;
  const int height = image.height * scale;
  EXPECT_EQ(Output(std::string(BMI_CONVERT) + " " + Quoted(file) + " -format '%w %h' info:- 2>&1"),
            std::to_string(width) + " " + std::to_string(height));

  const std::vector<std::uint32_t> got =
      Rgba(Output(std::string(BMI_CONVERT) + " " + Quoted(file) + " -depth 8 rgba:-"));
  ASSERT_EQ(got.size(), static_cast<std::size_t>(width * height)) << "not decoded";
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t expected = image.pixels[(y / scale) * image.width + x / scale];
      const std::uint32_t pixel = got[static_cast<std::size_t>(y * width + x)];
      if (pixel != expected && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << pixel << " for "
                      << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(PngTest, DecodesToTheImagesPixels) {
  if (std::string(BMI_CONVERT).empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const Case& c = GetParam();
  const std::filesystem::path file =
      std::filesystem::path(BMI_TEST_DIR) / (std::string("png_") + c.name + ".png");
  ASSERT_TRUE(program::WritePng(file, c.image, c.scale));
  ExpectDecodesTo(file.string(), c.image, c.scale);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Images, PngTest,
                         testing::Values(Case{"icon16", Drawn(16), 1}, Case{"icon20", Drawn(20), 1},
                                         Case{"icon48", Drawn(48), 1},
                                         Case{"icon256", Drawn(256), 1},
                                         Case{"icon16_x8", Drawn(16), 8},
                                         // 300 KB of scan lines: matches that reach back across
                                         // the whole window of the compressor.
                                         Case{"icon48_x8", Drawn(48), 8}, Case{"odd5x3", kOdd, 1},
                                         Case{"odd5x3_x3", kOdd, 3}),
                         [](const testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

// bmi.exe's icon file: every size of kWindowsIconSizes, 32 bits with alpha, the 256 px image as
// PNG and the others as bitmaps, each decoding to the drawing.
TEST(Ico, HoldsTheDrawingAtEverySizeWithAlpha) {
  if (std::string(BMI_CONVERT).empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  std::vector<IconImage> images;
  for (const int size : program::kWindowsIconSizes) images.push_back(Drawn(size));
  const std::vector<std::uint8_t> ico = program::EncodeIco(images);
  auto u16 = [&](std::size_t at) { return static_cast<unsigned>(ico[at] | ico[at + 1] << 8); };
  auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(u16(2), 1u) << "an icon";
  ASSERT_EQ(u16(4), images.size());

  const std::filesystem::path file = std::filesystem::path(BMI_TEST_DIR) / "ico_group.ico";
  ASSERT_TRUE(program::WriteIco(file, images));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = images[i].width;
    SCOPED_TRACE(std::to_string(size) + " px");
    const std::size_t entry = 6 + 16 * i;
    EXPECT_EQ(ico[entry], size & 0xFF);  // 256 is written 0
    EXPECT_EQ(ico[entry + 1], size & 0xFF);
    EXPECT_EQ(u16(entry + 6), 32u) << "bits per pixel";
    const std::size_t data = u32(entry + 12);
    ASSERT_LT(data + 16, ico.size());
    if (size >= 256) {
      EXPECT_EQ(std::string(ico.begin() + static_cast<std::ptrdiff_t>(data + 1),
                            ico.begin() + static_cast<std::ptrdiff_t>(data + 4)),
                "PNG");
    } else {
      EXPECT_EQ(u32(data), 40u) << "a BITMAPINFOHEADER";
      EXPECT_EQ(u16(data + 14), 32u) << "bits per pixel";
    }
    ExpectDecodesTo(file.string() + "[" + std::to_string(i) + "]", images[i], 1);
  }
  std::filesystem::remove(file);
}

TEST(Ico, EncodesAnOddWidthWithItsAlpha) {
  if (std::string(BMI_CONVERT).empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const std::filesystem::path file = std::filesystem::path(BMI_TEST_DIR) / "ico_odd.ico";
  ASSERT_TRUE(program::WriteIco(file, std::span(&kOdd, 1)));
  ExpectDecodesTo(file.string(), kOdd, 1);
  std::filesystem::remove(file);
}

TEST(Ico, TheWindowsProgramCarriesTheIconAsItIsDrawnNow) {
  std::ifstream file(BMI_DEFAULT_ICON_ICO, std::ios::binary);
  ASSERT_TRUE(file) << BMI_DEFAULT_ICON_ICO;
  const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(file), {}};
  std::vector<IconImage> images;
  for (const int size : program::kWindowsIconSizes) images.push_back(Drawn(size));
  EXPECT_EQ(committed, program::EncodeIco(images))
      << "rewrite it with: make_icon_files --ico " << BMI_DEFAULT_ICON_ICO;
}

// librsvg's rendering of the SVG against the pixel drawing: the same picture, the edges aside
// (the pixel images put straight edges on whole pixels, and sample each pixel on a grid).
class SvgTest : public testing::TestWithParam<int> {};

TEST_P(SvgTest, RendersAsThePixelDrawing) {
  if (std::string(BMI_CONVERT).empty() || std::string(BMI_RSVG).empty())
    GTEST_SKIP() << "ImageMagick's convert or librsvg's rsvg-convert is not installed";
  const int size = GetParam();
  const std::string side = std::to_string(size);
  const std::filesystem::path svg = std::filesystem::path(BMI_TEST_DIR) / ("icon" + side + ".svg");
  const std::filesystem::path png =
      std::filesystem::path(BMI_TEST_DIR) / ("icon_svg" + side + ".png");
  std::ofstream(svg, std::ios::binary) << program::IconSvg(256);
  ASSERT_EQ(Output(std::string(BMI_RSVG) + " -w " + side + " -h " + side + " -o " +
                   Quoted(png.string()) + " " + Quoted(svg.string()) + " 2>&1"),
            "");
  const std::vector<std::uint32_t> rendered =
      Rgba(Output(std::string(BMI_CONVERT) + " " + Quoted(png.string()) + " -depth 8 rgba:-"));
  const IconImage drawn = Drawn(size);
  ASSERT_EQ(rendered.size(), static_cast<std::size_t>(size * size)) << "not rendered";
  // Channels compared premultiplied, so that a transparent pixel's colour does not count.
  auto premultiplied = [](std::uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF) * static_cast<int>(c >> 24) / 255;
  };
  long total = 0;
  int far = 0;
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    int worst =
        std::abs(static_cast<int>(rendered[i] >> 24) - static_cast<int>(drawn.pixels[i] >> 24));
    for (const int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(premultiplied(rendered[i], shift) -
                                       premultiplied(drawn.pixels[i], shift)));
    total += worst;
    far += worst > 64;
  }
  EXPECT_LE(total, static_cast<long>(rendered.size()) * 2) << "on average within 2 of 255";
  EXPECT_LE(100 * far, static_cast<int>(rendered.size())) << "a pixel in a hundred differs much";
  std::filesystem::remove(svg);
  std::filesystem::remove(png);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgTest, testing::Values(64, 256),
                         [](const testing::TestParamInfo<int>& row) {
                           return "px" + std::to_string(row.param);
                         });

TEST(Png, FailsWhenTheFileCannotBeWritten) {
  EXPECT_FALSE(program::WritePng("/nonexistent-directory/bmi.png", kOdd));
}

}  // namespace
