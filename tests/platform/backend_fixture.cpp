// The backend shared by a test program, the recording listener and the fixture.
#include "tests/platform/backend_fixture.h"

#include <algorithm>
#include <memory>

namespace platform::qt {
namespace {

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

std::vector<std::string> Recorder::About(Handle handle) const {
  std::vector<std::string> about;
  const std::string suffix = " " + std::to_string(handle);
  for (const std::string& note : notes)
    if (note.size() > suffix.size() &&
        note.compare(note.size() - suffix.size(), suffix.size(), suffix) == 0)
      about.push_back(note);
  return about;
}

int Recorder::Count(const std::string& note) const {
  return static_cast<int>(std::count(notes.begin(), notes.end(), note));
}

bool Recorder::KeyPressed(const KeyPress& key) {
  keys.push_back(key);
  return consume_keys;
}

void Recorder::Destroying(Handle window) {
  notes.push_back(Note("destroying", window));
  if (on_destroying) on_destroying(window);
}

void Recorder::Destroyed(Handle window) {
  notes.push_back(Note("destroyed", window));
  if (on_destroyed) on_destroyed(window);
}

void Recorder::Activated(Handle window, bool active) {
  notes.push_back(Note(active ? "activated" : "deactivated", window));
  if (on_activated) on_activated(window, active);
}

void Recorder::Paint(Handle handle, Painter& painter, const Rect& dirty) {
  painted.push_back(handle);
  if (on_paint) on_paint(handle, painter, dirty);
}

void Recorder::ExitRequested(int exit_code) {
  notes.push_back("exit " + std::to_string(exit_code));
  if (on_exit_request) on_exit_request(exit_code);
}

void BackendTest::TearDown() {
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
  for (Handle control : controls) platform_.Show(control, ShowCommand::kShowNoActivate);
  platform_.Show(window, ShowCommand::kShow);
  driver_.ProcessEvents(20);
}

}  // namespace platform::qt
