// The program's icon as a person would judge it: one picture at every size the desktop and
// Windows get, a teal window in a darker frame under a navy title bar, crossed by white diagonal
// stripes, on a transparent ground, with smooth edges.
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

// Colours are told apart by what the eye calls them, so that a drawing with the wrong colour is
// caught whatever its exact value.
struct Rgba {
  int r, g, b, a;
};
Rgba Split(std::uint32_t c) {
  return {static_cast<int>(c >> 16) & 0xFF, static_cast<int>(c >> 8) & 0xFF,
          static_cast<int>(c) & 0xFF, static_cast<int>(c >> 24)};
}
int Luma(std::uint32_t c) {
  const Rgba v = Split(c);
  return (299 * v.r + 587 * v.g + 114 * v.b) / 1000;
}
bool IsOpaque(std::uint32_t c) { return Split(c).a == 0xFF; }
bool IsWhite(std::uint32_t c) {
  const Rgba v = Split(c);
  return IsOpaque(c) && v.r >= 0xF0 && v.g >= 0xF0 && v.b >= 0xF0;
}
bool IsTeal(std::uint32_t c) {
  const Rgba v = Split(c);
  return IsOpaque(c) && v.r <= 0x40 && v.g >= 0x60 && v.b >= 0x60 && std::abs(v.g - v.b) <= 0x20;
}

struct Box {
  int left, top, right, bottom;  // right and bottom lie just outside
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The picture at each size the desktop and bmi.exe's icon file get.
class IconImageTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    image_ = program::DrawIcon(GetParam(), pixels_);
    ASSERT_EQ(image_.width, GetParam());
    ASSERT_EQ(image_.height, GetParam());
    ASSERT_NE(image_.pixels, nullptr);
  }
  int Size() const { return image_.width; }
  std::uint32_t At(int x, int y) const { return image_.pixels[y * image_.width + x]; }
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
  std::vector<std::uint32_t> pixels_;
};

INSTANTIATE_TEST_SUITE_P(Sizes, IconImageTest,
                         testing::Values(16, 20, 24, 32, 40, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& row) {
                           return "px" + std::to_string(row.param);
                         });

TEST(DefaultIcon, HoldsTheDrawingAt16_32And48PixelsInStaticStorage) {
  const auto icon = program::DefaultIcon();
  ASSERT_EQ(icon.size(), 3u);
  std::vector<std::uint32_t> pixels;
  for (std::size_t i = 0; i < icon.size(); ++i) {
    const int size = 16 * static_cast<int>(i + 1);
    EXPECT_EQ(icon[i].width, size);
    EXPECT_EQ(icon[i].height, size);
    program::DrawIcon(size, pixels);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), icon[i].pixels)) << size;
  }
  // The frame keeps the pointers for the whole run.
  EXPECT_EQ(program::DefaultIcon().data(), icon.data());
  EXPECT_EQ(program::DefaultIcon()[0].pixels, icon[0].pixels);
}

TEST_P(IconImageTest, StandsOnATransparentGround) {
  // The outermost ring of pixels is ground at every size.
  for (int i = 0; i < Size(); ++i) {
    for (const auto& [x, y] : {std::pair{i, 0}, {i, Size() - 1}, {0, i}, {Size() - 1, i}})
      ASSERT_EQ(Split(At(x, y)).a, 0) << "at " << x << "," << y;
  }
}

TEST_P(IconImageTest, WindowIsAnOpaqueTealRectangleFramedInDarkerColours) {
  const Box teal = TealBox();
  ASSERT_LT(teal.left, teal.right) << "no teal at all";
  EXPECT_GE(2 * (teal.right - teal.left), Size()) << "at least half the width";
  EXPECT_GE(3 * (teal.bottom - teal.top), Size()) << "at least a third of the height";

  const int teal_luma = Luma(At(teal.left, teal.bottom - 1));
  for (int y = teal.top - 1; y <= teal.bottom; ++y) {
    for (int x = teal.left - 1; x <= teal.right; ++x) {
      const std::uint32_t c = At(x, y);
      if (teal.Contains(x, y)) {
        ASSERT_TRUE(IsOpaque(c)) << "a hole at " << x << "," << y;
      } else if (IsOpaque(c)) {  // the frame's round corners let the ground show through
        EXPECT_LT(Luma(c), teal_luma) << "frame darker than teal, at " << x << "," << y;
      }
    }
  }
  // The frame is closed: opaque in the middle of each side.
  const int middle_x = (teal.left + teal.right) / 2;
  const int middle_y = (teal.top + teal.bottom) / 2;
  EXPECT_TRUE(IsOpaque(At(teal.left - 1, middle_y)));
  EXPECT_TRUE(IsOpaque(At(teal.right, middle_y)));
  EXPECT_TRUE(IsOpaque(At(middle_x, teal.bottom)));
  // Above the teal area lies a title bar: a dark band taller than the frame at the sides is
  // wide.
  int band = 0;
  for (int y = teal.top - 1;
       y >= 0 && IsOpaque(At(teal.left, y)) && Luma(At(teal.left, y)) < teal_luma; --y)
    ++band;
  int side = 0;
  for (int x = teal.left - 1;
       x >= 0 && IsOpaque(At(x, teal.bottom - 1)) && Luma(At(x, teal.bottom - 1)) < teal_luma; --x)
    ++side;
  EXPECT_GT(band, side);
}

TEST_P(IconImageTest, WhiteStripesRunDiagonallyFromEdgeToEdgeOfTheWindow) {
  const Box teal = TealBox();
  const int teal_luma = Luma(At(teal.left, teal.bottom - 1));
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
  EXPECT_GE(16 * white, area) << "stripes show";
  EXPECT_LE(2 * white, area) << "teal stays the window's colour";

  // Each diagonal that touches white is white or nearly so all the way across the teal area:
  // the stripes cross it rather than being dots or hatching.
  const bool rises = rising.size() <= falling.size();
  const std::set<int>& lines = rises ? rising : falling;
  for (int y = teal.top; y < teal.bottom; ++y) {
    for (int x = teal.left; x < teal.right; ++x) {
      if (lines.count(rises ? x + y : x - y) != 0) {
        EXPECT_GT(Luma(At(x, y)), (teal_luma + 255) / 2) << "stripe broken at " << x << "," << y;
      }
    }
  }
  int stripes = 0;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (it == lines.begin() || *std::prev(it) + 1 != *it) ++stripes;
  }
  EXPECT_GE(stripes, 2);
}

TEST_P(IconImageTest, EdgesAreSmoothNotStepped) {
  // Antialiasing leaves pixels between the stripes' white and the teal, and between the
  // frame's round corners and the ground.
  const Box teal = TealBox();
  const int teal_luma = Luma(At(teal.left, teal.bottom - 1));
  int blends = 0;
  for (int y = teal.top; y < teal.bottom; ++y) {
    for (int x = teal.left; x < teal.right; ++x) {
      const int luma = Luma(At(x, y));
      blends += luma > teal_luma + 16 && luma < 0xF0 - 16;
    }
  }
  EXPECT_GT(blends, 0) << "stripes without smooth edges";
  if (Size() >= 32) {
    // The window's top-left corner is rounded: in the corner of the box that its opaque pixels
    // span, the ground shows through partly.
    int left = Size(), top = Size();
    for (int y = 0; y < Size(); ++y) {
      for (int x = 0; x < Size(); ++x) {
        if (!IsOpaque(At(x, y))) continue;
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
    ASSERT_LT(left, Size());
    int partial = 0;
    for (int y = top; y < top + Size() / 8; ++y) {
      for (int x = left; x < left + Size() / 8; ++x) {
        const int alpha = Split(At(x, y)).a;
        partial += alpha > 0 && alpha < 0xFF;
      }
    }
    EXPECT_GT(partial, 0) << "a square corner";
  }
}

TEST(IconSvg, IsOneSvgDocumentOfTheAskedSize) {
  const std::string svg = program::IconSvg(256);
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\"", 0), 0u);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""),
            std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
