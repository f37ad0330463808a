// The backend shared by a test program, the recording listener and the fixture.
#include "tests/platform/backend_fixture.h"

#include <algorithm>
#include <memory>

namespace platform::qt {
namespace {

// Holds the one Qt backend that the fixtures of this test program share, and cleans up after each
// test. Backend creates and initialises it on first use, and Drive wraps it for simulated input.
// MakeWindow records each window so that TearDown can destroy it, while the backend itself is shut
// down once, after the last test.
int argc = 1;
char program_name[] = "platform_qt_tests";
char* argv[] = {program_name, nullptr};

std::unique_ptr<Platform>& Slot() {
  static std::unique_ptr<Platform> platform;
  return platform;
}

// The toolkit goes before the program's exit handlers run, while all of it is still there.
class ToolkitEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    // The slot is still empty if no test asked for the backend.
    if (Slot()) Slot()->ShutdownToolkit();
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

Platform& Backend() {
  if (!Slot()) {
    Slot() = CreatePlatform(argc, argv);
    Slot()->InitializeToolkit();
  }
  return *Slot();
}

Driver& Drive() {
  static Driver driver(Backend());
  return driver;
}

void BackendTest::TearDown() {
  // Detached first, so that destroying the windows reports nothing to the recorder, which dies
  // with the fixture.
  platform_.SetListener(nullptr);
  for (Handle window : windows_) platform_.Destroy(window);
  driver_.ProcessEvents();
}

Handle BackendTest::MakeWindow(const Rect& outer, const std::string& title) {
  TopLevelStyle style;
  style.title = title;
  const Handle window = platform_.CreateTopLevel(style, outer);
  windows_.push_back(window);
  return window;
}

Handle BackendTest::MakeControl(ControlKind kind, Handle parent, const Rect& rect, bool disabled) {
  ControlStyle style;
  style.kind = kind;
  style.disabled = disabled;
  // Labels are left out of the Tab order; other kinds join it.
  style.tab_stop = kind != ControlKind::kLabel;
  return platform_.CreateControl(style, parent, 100, rect);
}

Handle BackendTest::MakeEdit(Handle parent, const Rect& rect, int max_bytes) {
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.tab_stop = true;
  style.edit.max_bytes = max_bytes;
  return platform_.CreateControl(style, parent, 100, rect);
}

void BackendTest::ShowAll(Handle window, const std::vector<Handle>& controls) {
  // The controls are shown before their window, so it appears with them in place.
  for (Handle control : controls) platform_.Show(control, ShowCommand::kShowNoActivate);
  platform_.Show(window, ShowCommand::kShow);
  driver_.ProcessEvents(20);
}

}  // namespace platform::qt
