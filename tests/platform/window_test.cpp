// What the Qt backend's windows are beyond the conformance suite: the offscreen system's frame,
// the window flags of each style, the title as Qt holds it, and the icons with their alpha.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

using WindowTest = QtFixture;

TEST_F(WindowTest, TheOffscreenSystemFramesAWindowWithTwoPixelsOnEverySide) {
  const Handle window = MakeWindow({100, 80, 338, 237});
  ShowAll(window);
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{100, 80, 338, 237}));
  EXPECT_EQ(platform_.ClientSize(window), (Size{334, 233}));
}

TEST_F(WindowTest, FrameOfTheMainWindowKind) {
  const Handle window = MakeWindow();
  const auto facts = qt_.Window(window);
  EXPECT_EQ(facts.title, "");
  EXPECT_TRUE(facts.minimize_button);
  EXPECT_TRUE(facts.close_button);
  EXPECT_FALSE(facts.maximize_button);
  EXPECT_TRUE(facts.fixed_size);
  EXPECT_FALSE(facts.stays_on_top);
  EXPECT_FALSE(facts.tool_window);  // its own task-bar entry

  TopLevelStyle style;
  style.resizable = true;
  style.maximize_button = true;
  style.topmost = true;
  const Handle other = platform_.CreateTopLevel(style, {0, 0, 200, 100});
  windows_.push_back(other);
  const WindowFacts other_facts = qt_.Window(other);
  EXPECT_TRUE(other_facts.maximize_button);
  EXPECT_FALSE(other_facts.fixed_size);
  EXPECT_TRUE(other_facts.stays_on_top);
}

TEST_F(WindowTest, TheTitleShowsInUnicode) {
  const Handle window = MakeWindow({0, 0, 200, 100}, "\xB1\xEA\xCC\xE2 BMI");  // 标题 BMI
  EXPECT_EQ(qt_.Window(window).title, "\xE6\xA0\x87\xE9\xA2\x98 BMI");
}

TEST_F(WindowTest, IconsTakeTheLargeAndTheSmallImageWithTheirTransparency) {
  // A teal square on a transparent ground, with a half-transparent pixel in its middle.
  std::vector<std::uint32_t> pixels32(32 * 32, 0x00000000), pixels16(16 * 16, 0xFF008080);
  for (int y = 8; y < 24; ++y) {
    for (int x = 8; x < 24; ++x) pixels32[static_cast<std::size_t>(y * 32 + x)] = 0xFF008080;
  }
  pixels32[16 * 32 + 16] = 0x80FFFFFF;
  const IconHandle large = platform_.CreateIcon({32, 32, pixels32.data()});
  const IconHandle small = platform_.CreateIcon({16, 16, pixels16.data()});
  ASSERT_NE(large, 0u);
  ASSERT_NE(small, 0u);
  EXPECT_EQ(platform_.CreateIcon({16, 16, nullptr}), 0u);

  const Handle window = MakeWindow();
  platform_.SetIcons(window, large, small);
  const auto facts = qt_.Window(window);
  std::vector<int> sizes = facts.icon_sizes;
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{16, 32}));
  EXPECT_EQ(facts.icon_pixels, pixels32);
  platform_.DestroyIcon(large);
  platform_.DestroyIcon(small);
}

}  // namespace
}  // namespace platform::qt
