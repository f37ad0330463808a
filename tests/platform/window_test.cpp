// Top-level windows and controls: creation, geometry, visibility, stacking, enabling, parents,
// icons, titles and the order of destroy notifications.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/platform/backend_fixture.h"

namespace platform::qt {
namespace {

using WindowTest = BackendTest;

TEST_F(WindowTest, TopLevelIsCreatedHiddenAndKeepsItsOuterSizeOnceFramed) {
  const Handle window = MakeWindow({100, 80, 338, 237});
  EXPECT_FALSE(platform_.IsVisible(window));
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{100, 80, 338, 237}));

  ShowAll(window);
  EXPECT_TRUE(platform_.IsVisible(window));
  // The offscreen system frames a window with two pixels on every side: the outer rectangle
  // stays the one asked for and the client area shrinks.
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{100, 80, 338, 237}));
  EXPECT_EQ(platform_.ClientSize(window), (Size{334, 233}));

  platform_.SetGeometry(window, {40, 30, 338, 237});
  driver_.ProcessEvents();
  EXPECT_EQ(platform_.GetGeometry(window), (Rect{40, 30, 338, 237}));
  EXPECT_EQ(platform_.ClientSize(window), (Size{334, 233}));
}

TEST_F(WindowTest, ScreenHasRoomForTheWindow) {
  const Size screen = platform_.ScreenSize();
  EXPECT_GT(screen.width, 338);
  EXPECT_GT(screen.height, 237);
}

TEST_F(WindowTest, FrameOfTheMainWindowKind) {
  const Handle window = MakeWindow();
  const auto facts = driver_.Window(window);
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
  const WindowFacts other_facts = driver_.Window(other);
  EXPECT_TRUE(other_facts.maximize_button);
  EXPECT_FALSE(other_facts.fixed_size);
  EXPECT_TRUE(other_facts.stays_on_top);
}

TEST_F(WindowTest, TitleRoundTripsInGbk) {
  const std::string title = "\xB1\xEA\xCC\xE2 BMI";  // 标题 BMI
  const Handle window = MakeWindow({0, 0, 200, 100}, title);
  EXPECT_EQ(platform_.GetText(window), title);
  EXPECT_EQ(driver_.Window(window).title, "\xE6\xA0\x87\xE9\xA2\x98 BMI");
  platform_.SetText(window, "");
  EXPECT_EQ(platform_.GetText(window), "");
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
  const auto facts = driver_.Window(window);
  std::vector<int> sizes = facts.icon_sizes;
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{16, 32}));
  EXPECT_EQ(facts.icon_pixels, pixels32);
  platform_.DestroyIcon(large);
  platform_.DestroyIcon(small);
}

TEST_F(WindowTest, ControlsAreCreatedHiddenAndShownWithoutTakingTheFocus) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {88, 56, 72, 25});
  const Handle button = MakeControl(ControlKind::kButton, window, {248, 16, 64, 32});
  ShowAll(window, {button});
  EXPECT_FALSE(platform_.IsVisible(edit));
  EXPECT_EQ(platform_.GetGeometry(edit), (Rect{88, 56, 72, 25}));

  platform_.SetFocus(button);
  recorder_.notes.clear();
  platform_.Show(edit, ShowCommand::kShowNoActivate);
  driver_.ProcessEvents();
  EXPECT_TRUE(platform_.IsVisible(edit));
  EXPECT_EQ(platform_.GetFocus(), button);
  EXPECT_TRUE(recorder_.notes.empty());

  platform_.Show(edit, ShowCommand::kHide);
  EXPECT_FALSE(platform_.IsVisible(edit));
}

TEST_F(WindowTest, StackingFollowsPlaceBehind) {
  const Handle window = MakeWindow();
  const Handle a = MakeControl(ControlKind::kLabel, window, {0, 0, 10, 10});
  const Handle b = MakeControl(ControlKind::kLabel, window, {0, 0, 10, 10});
  const Handle c = MakeControl(ControlKind::kLabel, window, {0, 0, 10, 10});
  EXPECT_EQ(driver_.StackingOrder(window), (std::vector<Handle>{c, b, a}));  // newest on top

  platform_.PlaceBehind(a, 0);
  EXPECT_EQ(driver_.StackingOrder(window), (std::vector<Handle>{a, c, b}));
  platform_.PlaceBehind(b, a);
  EXPECT_EQ(driver_.StackingOrder(window), (std::vector<Handle>{a, b, c}));

  // Behind a control of another parent means on top.
  const Handle other_window = MakeWindow();
  const Handle stranger = MakeControl(ControlKind::kLabel, other_window, {0, 0, 10, 10});
  platform_.PlaceBehind(c, stranger);
  EXPECT_EQ(driver_.StackingOrder(window), (std::vector<Handle>{c, a, b}));
}

TEST_F(WindowTest, EnablingIsEachWidgetsOwnFlag) {
  const Handle window = MakeWindow();
  const Handle disabled = MakeEdit(window, {0, 0, 50, 20});
  platform_.SetEnabled(disabled, false);
  const Handle created_disabled = MakeControl(ControlKind::kButton, window, {0, 30, 50, 20}, true);
  const Handle enabled = MakeControl(ControlKind::kButton, window, {0, 60, 50, 20});
  EXPECT_FALSE(platform_.IsEnabled(disabled));
  EXPECT_FALSE(platform_.IsEnabled(created_disabled));
  EXPECT_TRUE(platform_.IsEnabled(enabled));

  // A disabled window keeps its controls' own flags, as a window-message system does.
  platform_.SetEnabled(window, false);
  EXPECT_FALSE(platform_.IsEnabled(window));
  EXPECT_TRUE(platform_.IsEnabled(enabled));
  platform_.SetEnabled(window, true);
  platform_.SetEnabled(disabled, true);
  EXPECT_TRUE(platform_.IsEnabled(disabled));
}

TEST_F(WindowTest, MovesAndResizesAreReported) {
  const Handle window = MakeWindow({10, 10, 338, 237});
  EXPECT_TRUE(recorder_.notes.empty());  // nothing about a window before its handle is known
  platform_.SetGeometry(window, {20, 10, 338, 237});
  EXPECT_EQ(recorder_.notes, (std::vector<std::string>{Recorder::Note("moved", window)}));
  recorder_.notes.clear();
  platform_.SetGeometry(window, {20, 10, 300, 200});
  EXPECT_EQ(recorder_.notes, (std::vector<std::string>{Recorder::Note("resized", window)}));
  recorder_.notes.clear();
  platform_.SetGeometry(window, {20, 10, 300, 200});
  EXPECT_TRUE(recorder_.notes.empty());
}

TEST_F(WindowTest, CloseBoxAsksAndTheWindowStays) {
  const Handle window = MakeWindow();
  ShowAll(window);
  driver_.CloseBox(window);
  EXPECT_EQ(recorder_.Count(Recorder::Note("close", window)), 1);
  EXPECT_TRUE(platform_.IsAlive(window));
  EXPECT_TRUE(platform_.IsVisible(window));
}

TEST_F(WindowTest, DestroyNotifiesFirstAndLastAndKillsTheHandles) {
  const Handle window = MakeWindow();
  const Handle edit = MakeEdit(window, {0, 0, 50, 20});
  ShowAll(window, {edit});
  bool alive_while_destroying = false;
  bool dead_when_destroyed = false;
  recorder_.on_destroying = [&](Handle) {
    alive_while_destroying = platform_.IsAlive(window) && platform_.IsAlive(edit);
  };
  recorder_.on_destroyed = [&](Handle) {
    dead_when_destroyed = !platform_.IsAlive(window) && !platform_.IsAlive(edit);
  };
  recorder_.notes.clear();
  platform_.Destroy(window);
  EXPECT_TRUE(alive_while_destroying);
  EXPECT_TRUE(dead_when_destroyed);
  // The active window stops being active before it goes.
  const std::vector<std::string> expected = {Recorder::Note("deactivated", window),
                                             Recorder::Note("destroying", window),
                                             Recorder::Note("destroyed", window)};
  EXPECT_EQ(recorder_.About(window), expected);

  // A dead handle is inert and never comes back.
  driver_.ProcessEvents();
  platform_.SetText(edit, "x");
  platform_.Show(window, ShowCommand::kShow);
  platform_.SetFocus(edit);
  EXPECT_EQ(platform_.GetText(edit), "");
  EXPECT_FALSE(platform_.IsVisible(window));
  EXPECT_EQ(platform_.GetGeometry(edit), Rect{});
  EXPECT_EQ(platform_.GetFocus(), 0u);
  const Handle next = MakeWindow();
  EXPECT_GT(next, edit);
  EXPECT_FALSE(platform_.IsAlive(0x7FFFFFFF));
}

TEST_F(WindowTest, SetParentKeepsGeometryAndVisibility) {
  const Handle first = MakeWindow();
  const Handle second = MakeWindow();
  const Handle label = MakeControl(ControlKind::kLabel, first, {5, 6, 30, 20});
  ShowAll(second);
  platform_.Show(label, ShowCommand::kShowNoActivate);
  platform_.SetParent(label, second);
  EXPECT_EQ(platform_.GetGeometry(label), (Rect{5, 6, 30, 20}));
  EXPECT_TRUE(platform_.IsVisible(label));
  EXPECT_EQ(driver_.StackingOrder(second), (std::vector<Handle>{label}));
  EXPECT_TRUE(driver_.StackingOrder(first).empty());
}

}  // namespace
}  // namespace platform::qt
