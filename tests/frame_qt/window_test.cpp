// The main window on the Qt backend: its place and outer size, its frame and title.
#include "tests/frame_qt/qt_program.h"
#include "tests/support/bound_program.h"

namespace {

using testing_support::Log;

class QtWindow : public testing_support::QtProgramTest {};

TEST_F(QtWindow, OpensCentredWithItsOuterSizeAnEmptyTitleAndAFixedFrame) {
  platform::Rect outer;
  platform::Size screen;
  platform::qt::WindowFacts facts;
  OnScreen([&] {
    outer = platform().GetGeometry(MainWindow());
    screen = platform().ScreenSize();
    facts = driver().Window(MainWindow());
    driver().PressKey(MainWindow(), "Esc");
  });
  EXPECT_EQ(Run(), 0);
  ASSERT_GT(screen.width, 338);
  EXPECT_EQ(outer, (platform::Rect{(screen.width - 338) / 2, (screen.height - 237) / 2, 338, 237}));
  EXPECT_EQ(facts.title, "");
  EXPECT_TRUE(facts.fixed_size);
  EXPECT_TRUE(facts.minimize_button);
  EXPECT_TRUE(facts.close_button);
  EXPECT_FALSE(facts.maximize_button);
  EXPECT_FALSE(facts.stays_on_top);
  EXPECT_FALSE(facts.tool_window);
  EXPECT_TRUE(facts.active);
}

TEST_F(QtWindow, EventsAtLoadAndCloseComeInTheirOrder) {
  std::vector<platform::Size> resized;
  testing_support::TestHooks().bound_event = [&](const std::string& event) {
    if (event == "Resized window") resized.push_back(platform().ClientSize(MainWindow()));
  };
  OnScreen([&] { driver().PressKey(MainWindow(), "Esc"); });
  EXPECT_EQ(Run(testing_support::BoundHeader()), 0);
  const std::vector<std::string> expected = {
      "global-init", "Created window", "Moved window", "Resized window",
      // The toolkit learns the frame's margins only when it shows the window: the client area
      // shrinks then, so that the outer size stays, and that is a size change of its own.
      "Resized window", "FirstActivated window", "Activated window", "GotFocus window",
      "GotFocus 编辑框1", "GotFocus 编辑框1",
      // Esc: the close path
      "CloseRequested window", "CanClose window", "Deactivated window", "LostFocus 编辑框1",
      "Destroying window", "exit"};
  EXPECT_EQ(Log(), expected);
  ASSERT_EQ(resized.size(), 2u);
  EXPECT_NE(resized[0], resized[1]);
}

}  // namespace
