// The PNG and .ico encoders, checked by an independent decoder (ImageMagick): what the desktop
// reads from the icon files must be the very pixels of the images, at any scale and any width;
// and the .ico that the Windows program carries is the one the encoder makes of the icon now.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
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

// An odd width, so that the last byte of each row holds one pixel and a padding nibble, and
// sixteen different colours, so that a swapped nibble or colour channel shows.
constexpr std::array<std::uint32_t, 16> kRainbow = {
    0x000000, 0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0xFF0000, 0x00FF00,
    0x0000FF, 0x123456, 0x654321, 0xFEDCBA, 0x0F1E2D, 0xC0FFEE, 0x808080, 0xFFFFFF};
constexpr std::array<std::uint8_t, 15> kOddPixels = {0, 1, 2,  3,  4,  5,  6, 7,
                                                     8, 9, 10, 11, 12, 13, 15};
constexpr IconImage kOdd{5, 3, kRainbow.data(), kOddPixels.data()};

struct Case {
  const char* name;
  IconImage image;
  int scale;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PngTest : public testing::TestWithParam<Case> {};

// What ImageMagick reads from `file`: the pixels of `image`, each a `scale` x `scale` block.
void ExpectDecodesTo(const std::filesystem::path& file, const IconImage& image, int scale) {
  const std::string quoted = "'" + file.string() + "'";
  const int width = image.width * scale;
  const int height = image.height * scale;
  EXPECT_EQ(Output(std::string(BMI_CONVERT) + " " + quoted + " -format '%w %h' info:- 2>&1"),
            std::to_string(width) + " " + std::to_string(height));

  const std::string rgb = Output(std::string(BMI_CONVERT) + " " + quoted + " -depth 8 rgb:-");
  ASSERT_EQ(rgb.size(), static_cast<std::size_t>(width * height * 3)) << "not decoded";
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t index = image.pixels[(y / scale) * image.width + x / scale];
      const std::uint32_t expected = image.palette[index];
      const std::size_t at = 3 * static_cast<std::size_t>(y * width + x);
      const std::uint32_t got =
          static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at])) << 16 |
          static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at + 1])) << 8 |
          static_cast<unsigned char>(rgb[at + 2]);
      if (got != expected && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " for "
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
  ExpectDecodesTo(file, c.image, c.scale);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Images, PngTest,
                         testing::Values(Case{"icon16", program::DefaultIcon()[0], 1},
                                         Case{"icon32", program::DefaultIcon()[1], 1},
                                         Case{"icon48", program::DefaultIcon()[2], 1},
                                         Case{"icon16_x8", program::DefaultIcon()[0], 8},
                                         // 74 KB of scan lines: more than one stored block.
                                         Case{"icon48_x8", program::DefaultIcon()[2], 8},
                                         Case{"odd5x3", kOdd, 1}, Case{"odd5x3_x3", kOdd, 3}),
                         [](const testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

class IcoTest : public testing::TestWithParam<Case> {};

TEST_P(IcoTest, DecodesToTheImagesPixels) {
  if (std::string(BMI_CONVERT).empty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const Case& c = GetParam();
  const std::filesystem::path file =
      std::filesystem::path(BMI_TEST_DIR) / (std::string("ico_") + c.name + ".ico");
  ASSERT_TRUE(program::WriteIco(file, std::span(&c.image, 1)));
  ExpectDecodesTo(file, c.image, 1);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Images, IcoTest,
                         testing::Values(Case{"icon16", program::DefaultIcon()[0], 1},
                                         Case{"icon32", program::DefaultIcon()[1], 1},
                                         // A 48-pixel mask row is padded from 6 to 8 bytes.
                                         Case{"icon48", program::DefaultIcon()[2], 1},
                                         Case{"odd5x3", kOdd, 1}),
                         [](const testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

TEST(Ico, TheWindowsProgramCarriesTheIconAsItIsDrawnNow) {
  std::ifstream file(BMI_DEFAULT_ICON_ICO, std::ios::binary);
  ASSERT_TRUE(file) << BMI_DEFAULT_ICON_ICO;
  const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(committed, program::EncodeIco(program::DefaultIcon()))
      << "rewrite it with: make_icon_files --ico " << BMI_DEFAULT_ICON_ICO;
}

TEST(Png, FailsWhenTheFileCannotBeWritten) {
  EXPECT_FALSE(program::WritePng("/nonexistent-directory/bmi.png", kOdd));
}

}  // namespace
