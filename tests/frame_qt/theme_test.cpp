// Every text of the window and of the verdict box stays readable when the desktop's palette turns
// dark while the program runs: at least 4.5:1 between each text and what is behind it, measured
// in what the widgets draw.
#include <algorithm>
#include <map>

#include "program/header.h"
#include "program/identifiers.h"
#include "program/routines.h"
#include "tests/frame_qt/qt_program.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::qt::Driver;
using platform::qt::Picture;

// The most common colour of the area is what is behind the text; the pixel farthest from it is
// the text's own colour (the core of a glyph).
double TextContrast(const Picture& picture, const Rect& area) {
  std::map<Color, int> counts;
  for (int y = std::max(0, area.top); y < std::min(picture.height, area.top + area.height); ++y)
    for (int x = std::max(0, area.left); x < std::min(picture.width, area.left + area.width); ++x)
      ++counts[picture.At(x, y)];
  if (counts.empty()) return 0;
  const Color background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  double most = 1;
  for (const auto& [color, count] : counts)
    most = std::max(most, Driver::Contrast(color, background));
  return most;
}

// Frames and focus rings are drawn at a control's edge.
Rect Inside(const Rect& r) { return Rect{r.left + 3, r.top + 3, r.width - 6, r.height - 6}; }

class QtThemes : public testing_support::QtProgramTest {};

TEST_F(QtThemes, EveryTextStaysReadableWhenTheDesktopPaletteTurnsDark) {
  std::vector<double> box_contrasts;
  answer_box_ = [&] {
    const Picture box = driver().GrabBox();
    for (const Rect& area : driver().BoxTextAreas())
      box_contrasts.push_back(TextContrast(box, Inside(area)));
    driver().ClickBoxButton("OK");
  };
  std::map<std::uint32_t, double> contrasts;
  OnScreen([&] {
    driver().SetDesktopPalette(true);
    driver().TypeText(MainWindow(), "1.75");
    driver().PressKey(MainWindow(), "Tab");
    driver().TypeText(MainWindow(), "60");
    driver().Click(HandleOf(program::按钮1));  // returns once the box is closed
    const Picture shown = driver().Grab(MainWindow());
    for (std::uint32_t unit :
         {program::标签1, program::标签2, program::标签3, program::标签4, program::标签5,
          program::标签6, program::标签7, program::标签8, program::编辑框1, program::编辑框2,
          program::编辑框3, program::按钮1})
      contrasts[unit] = TextContrast(shown, Inside(platform().GetGeometry(HandleOf(unit))));
    driver().SetDesktopPalette(false);
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(program::Header(), &program::Entry), 0);

  ASSERT_EQ(contrasts.size(), 12u);
  for (const auto& [unit, contrast] : contrasts) EXPECT_GE(contrast, 4.5) << std::hex << unit;
  ASSERT_EQ(box_contrasts.size(), 2u);  // the verdict and the OK button
  for (double contrast : box_contrasts) EXPECT_GE(contrast, 4.5);
}

}  // namespace
