// Painting: a label's Paint reaches its pixels through the painter (fills, clips, text in its
// alignments, word wrap, no clipping to the text rectangle, transparent background); a window's
// Paint leaves its children out; fonts and their metrics.
#include <fontconfig/fontconfig.h>

#include <functional>
#include <string>

#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

// Each of kGreen, kRed and kBlue sums to 255 and is not dark, while kBlack sums to 0. Where black
// text blends into green, a pixel counts as ink once its green falls below 200, so faint edge
// pixels are left out of the box.
bool Dark(Color c) { return Red(c) + Green(c) + Blue(c) < 200; }

// The bounding box of the dark pixels of a picture; width 0 when there are none.
Rect DarkBox(const Picture& picture) {
  // The bounds start inside out, so the first dark pixel sets all four. When there is none, right
  // stays at -1, which is what the test after the loops looks for.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (Dark(picture.At(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return Rect{};
  // The bounds are inclusive, hence the added 1: dark columns 3 to 7 give left 3 and width 5.
  // Loops over the box can then stop before right() and bottom().
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// fontconfig's answer under this machine's configuration for Chinese sans-serif text, as its own
// tools ask it (fc-match "sans-serif:lang=zh-cn"); empty when that font has no Chinese.
std::string ChineseSansSerifFamily() {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* font = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (font == nullptr) return std::string();
  std::string family;
  FcChar8* name = nullptr;
  FcLangSet* languages = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch &&
      FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang)
    family = reinterpret_cast<const char*>(name);
  FcPatternDestroy(font);
  return family;
}

class PaintingTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    window_ = MakeWindow();
    label_ = MakeControl(ControlKind::kLabel, window_, {10, 10, 200, 40});
    ShowAll(window_, {label_});
  }
  // Grabs the label with `paint` as its Paint.
  Picture PaintLabel(std::function<void(Painter&)> paint) {
    recorder_.on_paint = [this, paint](Handle handle, Painter& painter, const Rect&) {
      if (handle == label_) paint(painter);
    };
    return qt_.Grab(label_);
  }

  Handle window_ = 0, label_ = 0;
  Font font_;  // the default GUI font
};

TEST_F(PaintingTest, FillAndClipReachThePixels) {
  const Picture picture = PaintLabel([](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    // The clip limits later drawing only. The second fill asks for the full width but turns just
    // the left half red, so x = 10 is red and x = 150 keeps the green of the first fill.
    painter.Clip({0, 0, 100, 40});
    painter.Fill({0, 0, 200, 40}, kRed);
  });
  ASSERT_EQ(picture.width, 200);
  EXPECT_EQ(picture.At(10, 20), kRed);
  EXPECT_EQ(picture.At(150, 20), kGreen);
}

TEST_F(PaintingTest, TextIsDrawnOnATransparentBackgroundInItsAlignment) {
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    std::function<bool(const Rect&)> placed;
  };
  const Case cases[] = {
      {HorizontalAlignment::kLeft, VerticalAlignment::kTop,
       [](const Rect& ink) { return ink.left < 4 && ink.top < 6; }},
      {HorizontalAlignment::kCenter, VerticalAlignment::kCenter,
       [](const Rect& ink) {
         return std::abs(ink.left + ink.right() - 200) <= 4 && ink.top > 6 && ink.bottom() < 34;
       }},
      {HorizontalAlignment::kRight, VerticalAlignment::kBottom,
       [](const Rect& ink) { return ink.right() > 195 && ink.bottom() > 34; }},
  };
  for (const Case& c : cases) {
    TextFormat format;
    format.horizontal = c.horizontal;
    format.vertical = c.vertical;
    const Picture picture = PaintLabel([&](Painter& painter) {
      painter.Fill({0, 0, 200, 40}, kGreen);
      painter.DrawText({0, 0, 200, 40}, "\xB1\xEA\xD7\xBC", font_, kBlack, format);  // 标准
    });
    const Rect ink = DarkBox(picture);
    EXPECT_GT(ink.width, 12);
    EXPECT_TRUE(c.placed(ink)) << ink.left << "," << ink.top << " " << ink.width << "x"
                               << ink.height;
    // Between the strokes the fill shows: every pixel around the text is the green, the black
    // or a blend of the two, so no background box of any colour is behind the text (whatever
    // the font, which decides how much of the box its strokes cover).
    int green_inside = 0, other_inside = 0;
    for (int y = ink.top; y < ink.bottom(); ++y)
      for (int x = ink.left; x < ink.right(); ++x) {
        const Color pixel = picture.At(x, y);
        green_inside += pixel == kGreen;
        other_inside += Red(pixel) != 0 || Blue(pixel) != 0;
      }
    EXPECT_GT(green_inside, 0);
    EXPECT_EQ(other_inside, 0);
  }
}

TEST_F(PaintingTest, WordWrapStartsLinesAtCrLfFromTheTop) {
  TextFormat format;
  format.word_wrap = true;
  format.vertical = VerticalAlignment::kCenter;  // ignored when wrapping
  const Picture one_line = PaintLabel([&](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    painter.DrawText({0, 0, 200, 40}, "18.5~23.9", font_, kBlack, format);
  });
  const Picture two_lines = PaintLabel([&](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    painter.DrawText({0, 0, 200, 40}, "18.5~23.9\r\n>=28.0\r\n", font_, kBlack, format);
  });
  const Rect first = DarkBox(one_line);
  const Rect both = DarkBox(two_lines);
  EXPECT_LT(first.top, 6);
  // Centring would start two lines higher than one. Equal tops show that the vertical alignment
  // has no effect here and that the closing line break does not move the text.
  EXPECT_EQ(both.top, first.top);
  EXPECT_GT(both.bottom(), first.bottom() + 8);  // a second line below the first
}

TEST_F(PaintingTest, TextIsNotClippedToItsRectangle) {
  const Picture picture = PaintLabel([&](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    // The rectangle is only 10 pixels wide, yet ink must pass x = 40. The label itself, 200 pixels
    // wide, leaves room for it.
    painter.DrawText({0, 0, 10, 10}, "BMI BMI BMI", font_, kBlack, TextFormat{});
  });
  const Rect ink = DarkBox(picture);
  EXPECT_GT(ink.right(), 40);
}

TEST_F(PaintingTest, WindowPaintLeavesItsChildrenOut) {
  recorder_.on_paint = [this](Handle handle, Painter& painter, const Rect& dirty) {
    if (handle == window_) painter.Fill(dirty, kBlue);
  };
  const Picture picture = qt_.Grab(window_);
  EXPECT_EQ(picture.At(5, 5), kBlue);
  EXPECT_EQ(picture.At(300, 200), kBlue);
  EXPECT_NE(picture.At(100, 30), kBlue);  // inside the label, which paints nothing here
}

TEST_F(PaintingTest, FontsHaveTheRequestedCharacterHeight) {
  EXPECT_EQ(platform_.CharacterHeight(Font{}), 12);
  Font sixteen;
  sixteen.is_default = false;
  // A negative height asks for the character height itself, so -16 gives characters of 16 pixels.
  // A positive one gives the height of the whole cell.
  sixteen.height = -16;
  EXPECT_EQ(platform_.CharacterHeight(sixteen), 16);
  Font cell = sixteen;
  cell.height = 16;  // a cell of 16 pixels holds smaller characters
  EXPECT_LT(platform_.CharacterHeight(cell), 16);
  EXPECT_GT(platform_.CharacterHeight(cell), 8);
  EXPECT_EQ(platform_.EdgeThickness(), 2);

  // A 16-pixel font draws taller characters than the default.
  const Picture small = PaintLabel([&](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    painter.DrawText({0, 0, 200, 40}, "\xD5\xFD\xB3\xA3", font_, kBlack, TextFormat{});  // 正常
  });
  const Picture large = PaintLabel([&](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    painter.DrawText({0, 0, 200, 40}, "\xD5\xFD\xB3\xA3", sixteen, kBlack, TextFormat{});
  });
  EXPECT_LE(DarkBox(small).height, 12);
  EXPECT_GT(DarkBox(large).height, DarkBox(small).height);
  EXPECT_GT(DarkBox(large).width, DarkBox(small).width);
}

// Whichever Chinese font the machine's configuration prefers, not a family named in the code.
TEST_F(PaintingTest, DefaultGuiFontIsTheConfigurationsChineseSansSerif) {
  const std::string preferred = ChineseSansSerifFamily();
  if (preferred.empty()) GTEST_SKIP() << "no font with Chinese is installed";
  const WidgetFacts facts = qt_.Facts(MakeEdit(window_, {0, 0, 50, 20}));
  EXPECT_EQ(facts.font_family, preferred);
  EXPECT_EQ(facts.font_pixel_size, 12);
  // Two CJK characters of 12 pixels each.
  const Picture picture = PaintLabel([&](Painter& painter) {
    painter.Fill({0, 0, 200, 40}, kGreen);
    painter.DrawText({0, 0, 200, 40}, "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0", font_,
                     kBlack,  // 中中中中
                     TextFormat{});
  });
  const Rect ink = DarkBox(picture);
  EXPECT_GE(ink.width, 40);
  EXPECT_LE(ink.width, 48);
}

// A stored face is drawn in the family fontconfig chooses for it: the face where it is installed
// (DejaVu comes with fontconfig itself), else the configuration's Chinese sans-serif family.
TEST_F(PaintingTest, AStoredFaceIsDrawnInTheFamilyFontconfigChoosesForIt) {
  const std::string chinese = ChineseSansSerifFamily();
  if (chinese.empty()) GTEST_SKIP() << "no font with Chinese is installed";
  const struct {
    const char* face;
    std::string drawn_in;
  } cases[] = {{"", chinese}, {"DejaVu Sans", "DejaVu Sans"}, {"No Such Face", chinese}};
  for (const auto& c : cases) {
    ControlStyle style;
    style.kind = ControlKind::kEditBox;
    style.edit.font.is_default = false;
    style.edit.font.height = -12;
    style.edit.font.face = c.face;
    const Handle box = platform_.CreateControl(style, window_, 101, {0, 0, 50, 20});
    EXPECT_EQ(qt_.Facts(box).font_family, c.drawn_in) << c.face;
  }
}

TEST_F(PaintingTest, LabelsHaveTheArrowPointerAndNoBackground) {
  const WidgetFacts facts = qt_.Facts(label_);
  EXPECT_TRUE(facts.arrow_cursor);
  EXPECT_FALSE(facts.fills_background);
  EXPECT_FALSE(facts.takes_tab_focus);
}

}  // namespace
}  // namespace platform::qt
