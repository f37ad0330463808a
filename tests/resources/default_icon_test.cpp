// The program's icon as a person would judge it: one 16-colour picture at every size the
// desktop gets, a teal window in a darker frame, crossed by white diagonal stripes, on a light
// grey patterned ground.
#include "resources/default_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::IconImage;

// Colours are told apart by what the eye calls them, not by palette position, so that a
// generator that picks the wrong entry is caught, whatever the entry's number.
struct Rgb {
  int r, g, b;
};
Rgb Split(std::uint32_t c) {
  return {static_cast<int>(c >> 16) & 0xFF, static_cast<int>(c >> 8) & 0xFF,
          static_cast<int>(c) & 0xFF};
}
int Luma(std::uint32_t c) {
  const Rgb v = Split(c);
  return (299 * v.r + 587 * v.g + 114 * v.b) / 1000;
}
bool IsNeutral(std::uint32_t c) {
  const Rgb v = Split(c);
  return std::abs(v.r - v.g) <= 8 && std::abs(v.g - v.b) <= 8;
}
bool IsWhite(std::uint32_t c) { return IsNeutral(c) && Split(c).g >= 0xF0; }
bool IsLightGrey(std::uint32_t c) {
  return IsNeutral(c) && Split(c).g >= 0xA0 && Split(c).g <= 0xE0;
}
bool IsTeal(std::uint32_t c) {
  const Rgb v = Split(c);
  return v.r <= 0x40 && v.g >= 0x60 && v.b >= 0x60 && std::abs(v.g - v.b) <= 0x20;
}

struct Box {
  int left, top, right, bottom;  // right and bottom lie just outside
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The picture at each size the desktop gets; 16, 32 and 48 px are the icon group's own images.
class IconImageTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_EQ(program::DefaultIcon().size(), 3u);
    const int size = GetParam();
    image_ = size <= 48 ? program::DefaultIcon()[static_cast<std::size_t>(size / 16 - 1)]
                        : program::DrawIcon(size, pixels_);
    ASSERT_EQ(image_.width, size);
    ASSERT_NE(image_.palette, nullptr);
    ASSERT_NE(image_.pixels, nullptr);
  }
  int Size() const { return image_.width; }
  std::uint32_t At(int x, int y) const {
    return image_.palette[image_.pixels[y * image_.width + x]];
  }
  // The bounding box of the teal pixels: the window's inner area.
  Box TealBox() const {
    Box box{Size(), Size(), 0, 0};
    for (int y = 0; y < Size(); ++y) {
      for (int x = 0; x < Size(); ++x) {
        if (!IsTeal(At(x, y))) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }
  IconImage image_;
  std::vector<std::uint8_t> pixels_;
};

INSTANTIATE_TEST_SUITE_P(Sizes, IconImageTest, testing::Values(16, 32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& row) {
                           return "px" + std::to_string(row.param);
                         });

TEST(DefaultIcon, HoldsSquareImagesOf16_32And48PixelsInStaticStorage) {
  const auto icon = program::DefaultIcon();
  ASSERT_EQ(icon.size(), 3u);
  for (std::size_t i = 0; i < icon.size(); ++i) {
    EXPECT_EQ(icon[i].width, 16 * static_cast<int>(i + 1));
    EXPECT_EQ(icon[i].height, icon[i].width);
  }
  // The frame keeps the pointers for the whole run.
  EXPECT_EQ(program::DefaultIcon().data(), icon.data());
  EXPECT_EQ(program::DefaultIcon()[0].pixels, icon[0].pixels);
}

TEST(DrawIcon, DrawsTheIconGroupsImagesAtTheirSizes) {
  std::vector<std::uint8_t> pixels;
  for (const IconImage& image : program::DefaultIcon()) {
    const IconImage drawn = program::DrawIcon(image.width, pixels);
    ASSERT_EQ(drawn.width, image.width);
    ASSERT_EQ(drawn.height, image.height);
    EXPECT_EQ(drawn.palette, image.palette);
    const auto count = static_cast<std::size_t>(image.width * image.height);
    EXPECT_TRUE(std::equal(drawn.pixels, drawn.pixels + count, image.pixels)) << image.width;
  }
}

TEST_P(IconImageTest, UsesOnlyTheSixteenPaletteEntriesWithoutAlphaBits) {
  for (int i = 0; i < 16; ++i) EXPECT_EQ(image_.palette[i] >> 24, 0u) << "entry " << i;
  for (int i = 0; i < Size() * Size(); ++i) ASSERT_LT(image_.pixels[i], 16) << "pixel " << i;
}

TEST_P(IconImageTest, PaintsWithTealWhiteAndLightGrey) {
  bool teal = false, white = false, grey = false;
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      teal |= IsTeal(At(x, y));
      white |= IsWhite(At(x, y));
      grey |= IsLightGrey(At(x, y));
    }
  }
  EXPECT_TRUE(teal);
  EXPECT_TRUE(white);
  EXPECT_TRUE(grey);
}

TEST_P(IconImageTest, GroundIsLightGreyWithAPattern) {
  // The outermost ring of pixels is ground at every size.
  int ring = 0, light = 0;
  std::set<std::uint32_t> top_row;
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      if (x != 0 && y != 0 && x != Size() - 1 && y != Size() - 1) continue;
      const std::uint32_t c = At(x, y);
      EXPECT_TRUE(IsNeutral(c) && !IsWhite(c)) << "ground at " << x << "," << y;
      ++ring;
      if (IsLightGrey(c)) ++light;
      if (y == 0) top_row.insert(c);
    }
  }
  EXPECT_GE(4 * light, 3 * ring) << "mostly light grey";
  // The top row is clear of the window's shadow, so a second colour there is the pattern.
  EXPECT_GE(top_row.size(), 2u) << "patterned, not flat";
}

TEST_P(IconImageTest, WindowIsATealRectangleFramedInDarkerColours) {
  const Box teal = TealBox();
  ASSERT_LT(teal.left, teal.right) << "no teal at all";
  EXPECT_GE(2 * (teal.right - teal.left), Size()) << "at least half the width";
  EXPECT_GE(3 * (teal.bottom - teal.top), Size()) << "at least a third of the height";
  EXPECT_GE(teal.left, 2);
  EXPECT_LE(teal.right, Size() - 2);

  const int teal_luma = Luma(At(teal.left, teal.top));
  for (int y = teal.top - 1; y <= teal.bottom; ++y) {
    for (int x = teal.left - 1; x <= teal.right; ++x) {
      const std::uint32_t c = At(x, y);
      if (teal.Contains(x, y)) {
        EXPECT_TRUE(IsTeal(c) || IsWhite(c)) << "solid inside, at " << x << "," << y;
      } else {
        EXPECT_LT(Luma(c), teal_luma) << "frame darker than teal, at " << x << "," << y;
      }
    }
  }
  // Above the teal area lies a title bar: a dark band taller than the frame at the sides is
  // wide. The ground, dots included, is lighter than teal.
  int band = 0;
  const int middle = (teal.left + teal.right) / 2;
  for (int y = teal.top - 1; y >= 0 && Luma(At(middle, y)) < teal_luma; --y) ++band;
  int side = 0;
  for (int x = teal.left - 1; x >= 0 && Luma(At(x, teal.bottom - 1)) < teal_luma; --x) ++side;
  EXPECT_GT(band, side);
}

TEST_P(IconImageTest, WhiteStripesRunDiagonallyFromEdgeToEdgeOfTheWindow) {
  const Box teal = TealBox();
  int white = 0;
  std::set<int> rising, falling;  // the diagonals x + y and x - y that hold white
  for (int y = 0; y < Size(); ++y) {
    for (int x = 0; x < Size(); ++x) {
      if (!IsWhite(At(x, y))) continue;
      EXPECT_TRUE(teal.Contains(x, y)) << "white outside the window, at " << x << "," << y;
      ++white;
      rising.insert(x + y);
      falling.insert(x - y);
    }
  }
  const int area = (teal.right - teal.left) * (teal.bottom - teal.top);
  EXPECT_GE(10 * white, area) << "stripes show";
  EXPECT_LE(2 * white, area) << "teal stays the window's colour";

  // Each diagonal that touches white is white all the way across the teal area: the stripes
  // cross it rather than being dots or hatching.
  const bool rises = rising.size() <= falling.size();
  const std::set<int>& lines = rises ? rising : falling;
  for (int y = teal.top; y < teal.bottom; ++y) {
    for (int x = teal.left; x < teal.right; ++x) {
      if (lines.count(rises ? x + y : x - y) != 0) {
        EXPECT_TRUE(IsWhite(At(x, y))) << "stripe broken at " << x << "," << y;
      }
    }
  }
  int stripes = 0;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (it == lines.begin() || *std::prev(it) + 1 != *it) ++stripes;
  }
  EXPECT_GE(stripes, 2);
}

}  // namespace
