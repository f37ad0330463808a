// The label painter on a bitmap: fills, the clip, and text with a transparent background, placed
// on one line by the vertical alignment or broken into lines at CR LF from the top, and not
// clipped to its rectangle.
#include "platform/win32/painter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform::win32 {
namespace {

constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0);

class Canvas : public ::testing::Test {
 protected:
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 48;

  Canvas() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ =
        CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    SelectObject(dc_, bitmap_);
  }
  ~Canvas() override {
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  // 0x00BBGGRR, as Color.
  Color At(int x, int y) {
    GdiFlush();
    const std::uint32_t bgr = bits_[y * kWidth + x];
    return Rgb(static_cast<int>((bgr >> 16) & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
               static_cast<int>(bgr & 0xFF));
  }
  // Rows and columns that hold a pixel of neither the ground nor the fill.
  struct Ink {
    int top = kHeight, bottom = -1, left = kWidth, right = -1, pixels = 0;
  };
  Ink InkOf(Color ground) {
    Ink ink;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (At(x, y) != ground) {
          ink = {std::min(ink.top, y), std::max(ink.bottom, y), std::min(ink.left, x),
                 std::max(ink.right, x), ink.pixels + 1};
        }
    return ink;
  }

  Fonts fonts_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

TEST_F(Canvas, FillsWithinTheClip) {
  GdiPainter painter(dc_, fonts_);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.Clip({0, 0, 60, kHeight});
  painter.Fill({0, 0, kWidth, kHeight}, kRed);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(59, 47), kRed);
  EXPECT_EQ(At(60, 10), kGreen);
}

TEST_F(Canvas, OneLineCentredVerticallyOnTheFillWithoutABackground) {
  GdiPainter painter(dc_, fonts_);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  TextFormat format;
  format.vertical = VerticalAlignment::kCenter;
  painter.DrawText({0, 0, kWidth, kHeight}, "BMI 18.4", Font{}, Rgb(0, 0, 0), format);
  const Ink ink = InkOf(kGreen);
  ASSERT_GT(ink.pixels, 20);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, kHeight / 2, 4);
  EXPECT_LE(ink.bottom - ink.top, 14);  // one line of the 12-pixel font
  EXPECT_EQ(At(ink.left, ink.bottom + 1), kGreen);
  EXPECT_EQ(At(kWidth - 1, 0), kGreen);  // no box behind the text
}

TEST_F(Canvas, WordWrapBreaksAtCrLfFromTheTop) {
  GdiPainter painter(dc_, fonts_);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  TextFormat format;
  format.word_wrap = true;
  painter.DrawText({0, 0, kWidth, kHeight}, "18.4\r\n23.9", Font{}, Rgb(0, 0, 0), format);
  const Ink ink = InkOf(kGreen);
  EXPECT_LT(ink.top, 6);
  EXPECT_GT(ink.bottom - ink.top, 18);  // two lines
  EXPECT_LT(ink.right, 40);             // "23.9" went below "18.4", not beside it
}

TEST_F(Canvas, TextIsNotClippedToItsRectangleOnlyToTheClip) {
  GdiPainter painter(dc_, fonts_);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.DrawText({0, 0, 10, 20}, "18.5~23.9", Font{}, Rgb(0, 0, 0), TextFormat{});
  EXPECT_GT(InkOf(kGreen).right, 20);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.Clip({0, 0, 10, kHeight});
  painter.DrawText({0, 0, 10, 20}, "18.5~23.9", Font{}, Rgb(0, 0, 0), TextFormat{});
  EXPECT_LT(InkOf(kGreen).right, 10);
}

TEST_F(Canvas, ALogicalFontOfSixteenPixelsIsTallerThanTheDefault) {
  GdiPainter painter(dc_, fonts_);
  const std::string text = "\xC6\xAB\xCA\xDD";  // 偏瘦
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.DrawText({0, 0, kWidth, kHeight}, text, Font{}, Rgb(0, 0, 0), TextFormat{});
  const Ink small = InkOf(kGreen);
  Font sixteen;
  sixteen.is_default = false;
  sixteen.height = -16;
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.DrawText({0, 0, kWidth, kHeight}, text, sixteen, Rgb(0, 0, 0), TextFormat{});
  const Ink large = InkOf(kGreen);
  ASSERT_GT(small.pixels, 20) << "the CJK text shows in the default font";
  EXPECT_GT(large.right - large.left, small.right - small.left);
  EXPECT_NEAR(small.right - small.left + 1, 24, 3);  // two characters 12 pixels wide
}

// At 144 DPI the listener's 96-DPI pixels are 1.5 device pixels: fills and clips edge by edge
// (rounded to the nearest, halves up), text in a font 1.5 times as large.
TEST_F(Canvas, At144DpiEveryLengthIsOneAndAHalfTimes) {
  GdiPainter painter(dc_, fonts_, 144);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.Fill({3, 1, 5, 4}, kRed);  // device pixels 5 (4.5) to 12, 2 (1.5) to 7 (7.5)
  EXPECT_EQ(At(4, 3), kGreen);
  EXPECT_EQ(At(5, 2), kRed);
  EXPECT_EQ(At(11, 7), kRed);
  EXPECT_EQ(At(12, 3), kGreen);
  EXPECT_EQ(At(6, 8), kGreen);
  painter.Fill({0, 0, kWidth, kHeight}, kGreen);
  painter.DrawText({0, 0, kWidth, kHeight}, "\xC6\xAB\xCA\xDD", Font{}, Rgb(0, 0, 0),
                   TextFormat{});  // 偏瘦
  const Ink ink = InkOf(kGreen);
  EXPECT_NEAR(ink.right - ink.left + 1, 36, 3);  // two characters 18 pixels wide
  LOGFONTW font{};
  GetObjectW(GetCurrentObject(dc_, OBJ_FONT), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -18);
}

}  // namespace
}  // namespace platform::win32
