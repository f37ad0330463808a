// The conformance driver of the web backend, run in a real browser: the user's input as the
// page's own events on the elements (keyboard events, then the browser's editing where nobody
// prevented it; clipboard, drag-and-drop and composition events; a script's value), posted
// actions queued for the run loop, and message boxes read and answered on the page.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/common/box_buttons.h"
#include "platform/web/web_platform.h"
#include "tests/conformance/driver.h"

// The page's side of the driver (web_driver.js).
extern "C" {
void test_press_key(unsigned handle, const char* keys);
void test_type(unsigned handle, const char* utf8);
void test_paste(unsigned handle, const char* utf8);
void test_drop(unsigned handle, const char* utf8);
void test_compose(unsigned handle, const char* utf8);
void test_set_from_outside(unsigned handle, const char* utf8);
void test_click(unsigned handle);
void test_close_box(unsigned handle);
char* test_box_seen(int id);
void test_box_press(int id, int index);
int test_stacking(unsigned parent, unsigned* out, int capacity);
}

namespace conformance {
namespace {

platform::web::WebPlatform& TheBackend() {
  static auto* backend = [] {
    auto* made = new platform::web::WebPlatform();
    made->InitializeToolkit();
    return made;
  }();
  return *backend;
}

// "OK" for "确定", ...: the names of the captions every box may show.
std::string NameOf(const std::string& caption) {
  for (const platform::BoxButton& b : platform::AllButtons())
    if (caption == b.caption) return b.name;
  return caption;
}

BoxSeen ReadBox(int id) {
  char* text = test_box_seen(id);
  std::vector<std::string> lines;
  std::string line;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += *c == '\r' ? '\n' : *c;
    }
  }
  std::free(text);
  BoxSeen seen;
  seen.caption = lines.size() > 0 ? lines[0] : "";
  seen.text = lines.size() > 1 ? lines[1] : "";
  for (std::size_t i = 2; i < lines.size(); ++i) {
    seen.captions.push_back(lines[i]);
    seen.buttons.push_back(NameOf(lines[i]));
  }
  return seen;
}

class WebDriver : public Driver {
 public:
  platform::Platform& Backend() override { return TheBackend(); }
  void Settle() override { TheBackend().DispatchPending(); }

  void Type(Handle edit, const std::string& utf8) override { test_type(edit, utf8.c_str()); }
  void Paste(Handle edit, const std::string& utf8) override { test_paste(edit, utf8.c_str()); }
  void Compose(Handle edit, const std::string& utf8) override { test_compose(edit, utf8.c_str()); }
  bool Drop(Handle edit, const std::string& utf8) override {
    test_drop(edit, utf8.c_str());
    return true;
  }
  void SetFromOutside(Handle edit, const std::string& utf8) override {
    test_set_from_outside(edit, utf8.c_str());
  }
  void PressKey(Handle target, const std::string& keys) override {
    test_press_key(target, keys.c_str());
  }
  void Click(Handle control) override { test_click(control); }
  void CloseBox(Handle window) override { test_close_box(window); }

  void Post(std::function<void()> action) override { TheBackend().Post(std::move(action)); }
  void OnNextBox(std::function<void(const BoxSeen&)> inside, const std::string& button) override {
    TheBackend().box_shown = [inside = std::move(inside), button](int id) {
      const BoxSeen seen = ReadBox(id);
      inside(seen);
      for (std::size_t i = 0; i < seen.buttons.size(); ++i)
        if (seen.buttons[i] == button) test_box_press(id, static_cast<int>(i));
    };
  }

  std::vector<Handle> Stacking(Handle parent) override {
    std::vector<Handle> handles(64);
    const int count = test_stacking(parent, handles.data(), static_cast<int>(handles.size()));
    handles.resize(static_cast<std::size_t>(std::min<int>(count, 64)));
    return handles;
  }
  platform::Heap* BackendHeap() override { return &TheBackend().heap; }
};

}  // namespace

Driver& TheDriver() {
  static WebDriver driver;
  return driver;
}

}  // namespace conformance
