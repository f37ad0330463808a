// The backend shared by a test program, and the fixture.
#include "tests/win32/backend/backend_fixture.h"

#include <memory>

#include "platform/win32/gbk_wide.h"
#include "platform/win32/win32_platform.h"

namespace platform::win32 {

// Creates one backend on first use and keeps it for the whole test program, while each test brings
// its own recorder and windows. Windows from MakeWindow are remembered so TearDown can destroy
// them.
Platform& Backend() {
  static const std::unique_ptr<Platform> platform = [] {
    std::unique_ptr<Platform> made = CreatePlatform();
    made->InitializeToolkit();
    return made;
  }();
  return *platform;
}

void BackendTest::TearDown() {
  // Detached first, so the destruction below is neither recorded nor able to trigger a test's
  // hooks.
  platform_.SetListener(nullptr);
  for (Handle window : windows_) platform_.Destroy(window);
  // Empties the queue, so leftover messages don't reach the next test on the shared backend.
  Pump();
}

Handle BackendTest::MakeWindow(const Rect& outer, const std::string& title) {
  TopLevelStyle style;
  style.title = title;
  const Handle window = platform_.CreateTopLevel(style, outer);
  windows_.push_back(window);
  return window;
}

Handle BackendTest::MakeEdit(Handle parent, int max_bytes) {
  ControlStyle style;
  style.kind = ControlKind::kEditBox;
  style.tab_stop = true;
  style.edit.max_bytes = max_bytes;
  return platform_.CreateControl(style, parent, 100, {88, 56, 72, 25});
}

void BackendTest::ShowAll(Handle window, const std::vector<Handle>& controls) {
  // Controls are shown without activation, leaving that to the window's own Show.
  for (Handle control : controls) platform_.Show(control, ShowCommand::kShowNoActivate);
  platform_.Show(window, ShowCommand::kShow);
  Pump();
}

void BackendTest::Pump() {
  MSG msg;
  // PeekMessageW doesn't wait, so the loop ends once the queue is empty.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

std::string Gbk(const std::wstring& text) { return WideToGbk(text).value_or("<no GBK form>"); }

}  // namespace platform::win32
