// Windows and buttons of the largest stored sizes, 32627 pixels a side, as a damaged description
// asks for: a window is held to the desktop with its frame, a button is painted as the part that
// can be seen; either way in well under a second and without an image of the whole size (four
// gigabytes) in memory.
#include <sys/resource.h>

#include <chrono>

#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

constexpr int kLargestStored = 32627;

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Oversized : public QtFixture {
 protected:
  // Shows and paints `window` and its controls; checks the time and the memory it took.
  void ShowAndPaint(Handle window, const std::vector<Handle>& controls) {
    const long before = PeakResidentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    ShowAll(window, controls);
    const Picture picture = qt_.Grab(window);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GT(picture.width, 0);
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_LT(PeakResidentKilobytes() - before, 256 * 1024) << "kB more at the peak";
  }
};

TEST_F(Oversized, AWindowIsHeldToTheDesktopWithItsFrame) {
  const Handle window = MakeWindow({0, 0, kLargestStored, kLargestStored});
  ShowAndPaint(window, {});
  const Rect outer = platform_.GetGeometry(window);
  const Size screen = platform_.ScreenSize();
  EXPECT_LT(outer.width, kLargestStored);
  EXPECT_LE(outer.width, screen.width + 64);
  EXPECT_LE(outer.height, screen.height + 64);
  // A window that fits keeps the size asked for.
  platform_.SetGeometry(window, {10, 20, 338, 237});
  qt_.ProcessEvents(20);
  EXPECT_EQ(platform_.GetGeometry(window).width, 338);
  EXPECT_EQ(platform_.GetGeometry(window).height, 237);
}

TEST_F(Oversized, AButtonLargerThanTheDesktopKeepsItsSizeAndPaintsTheSeenPart) {
  const Handle window = MakeWindow();
  const Handle button =
      MakeControl(ControlKind::kButton, window, {10, 10, kLargestStored, kLargestStored});
  ShowAndPaint(window, {button});
  const Rect rect = platform_.GetGeometry(button);
  EXPECT_EQ(rect.width, kLargestStored);
  EXPECT_EQ(rect.height, kLargestStored);
}

}  // namespace
}  // namespace platform::qt
