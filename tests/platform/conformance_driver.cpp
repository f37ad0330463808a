// The conformance driver of the Qt backend, over its test driver: input through the window system
// (under whatever QT_QPA_PLATFORM says), posted events, and the open message box.
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/qt_platform.h"
#include "tests/platform/qt_facts.h"

namespace platform::qt {
namespace {

int argc = 1;
char program_name[] = "platform_qt_tests";
char* argv[] = {program_name, nullptr};

std::unique_ptr<Platform>& Slot() {
  static std::unique_ptr<Platform> platform;
  return platform;
}

Platform& TheBackend() {
  if (!Slot()) {
    Slot() = CreatePlatform(argc, argv);
    Slot()->InitializeToolkit();
  }
  return *Slot();
}

// The toolkit goes before the program's exit handlers run, while all of it is still there.
class ToolkitEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    if (Slot()) Slot()->ShutdownToolkit();
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

class QtConformanceDriver : public conformance::Driver {
 public:
  Platform& Backend() override { return TheBackend(); }
  void Settle() override { facts_.ProcessEvents(20); }

  void Type(Handle edit, const std::string& utf8) override { facts_.TypeText(edit, utf8); }
  void Paste(Handle edit, const std::string& utf8) override {
    facts_.SetClipboardText(utf8);
    facts_.PressKey(edit, "Ctrl+V");
  }
  void Compose(Handle edit, const std::string& utf8) override {
    facts_.CommitInputMethod(edit, utf8);
  }
  // The boxes take no drops (the line edit turns them off).
  bool Drop(Handle, const std::string&) override { return false; }
  void SetFromOutside(Handle edit, const std::string& utf8) override {
    facts_.SetTextAsAssistant(edit, utf8);
  }
  void PressKey(Handle target, const std::string& keys) override { facts_.PressKey(target, keys); }
  void Click(Handle control) override { facts_.Click(control); }
  void CloseBox(Handle window) override { facts_.CloseBox(window); }

  void Post(std::function<void()> action) override { facts_.Post(std::move(action)); }
  void OnNextBox(std::function<void(const conformance::BoxSeen&)> inside,
                 const std::string& button) override {
    WaitForBox(
        std::make_shared<std::function<void(const conformance::BoxSeen&)>>(std::move(inside)),
        button, 0);
  }

  std::vector<Handle> Stacking(Handle parent) override { return facts_.StackingOrder(parent); }
  Heap* BackendHeap() override { return HeapOf(TheBackend()); }

  qt::Driver& Facts() { return facts_; }

 private:
  // Looks for the box every 10 ms, for three seconds at most.
  void WaitForBox(std::shared_ptr<std::function<void(const conformance::BoxSeen&)>> inside,
                  std::string button, int tries) {
    facts_.After(10, [this, inside, button, tries] {
      const BoxFacts box = facts_.Box();
      if (!box.open) {
        if (tries < 300) WaitForBox(inside, button, tries + 1);
        return;
      }
      conformance::BoxSeen seen;
      seen.caption = box.title;
      seen.text = box.text;
      seen.buttons = box.buttons;
      seen.captions = box.captions;
      (*inside)(seen);
      facts_.ClickBoxButton(button);
    });
  }

  qt::Driver facts_{TheBackend()};
};

QtConformanceDriver& Instance() {
  static QtConformanceDriver driver;
  return driver;
}

}  // namespace

Driver& QtFacts() { return Instance().Facts(); }

}  // namespace platform::qt

namespace conformance {
Driver& TheDriver() { return platform::qt::Instance(); }
}  // namespace conformance
