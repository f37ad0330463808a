// The conformance driver of the web backend, run in a real browser: the user's input as the
// page's own events on the elements (keyboard events, then the browser's editing where nobody
// prevented it; clipboard, drag-and-drop and composition events; a script's value), posted
// actions queued for the run loop, and message boxes read and answered on the page.
#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/common/box_buttons.h"
#include "platform/web/web_platform.h"
#include "tests/conformance/driver.h"

// clang-format off
EM_JS(void, test_press_key, (unsigned handle, const char* keys), {
  var target = BMI.elements[handle];
  var name = UTF8ToString(keys), shift = false, ctrl = false, alt = false, m;
  while ((m = /^(Shift|Ctrl|Alt)\+(.+)$/.exec(name))) {
    if (m[1] === 'Shift') shift = true; else if (m[1] === 'Ctrl') ctrl = true; else alt = true;
    name = m[2];
  }
  var named = {
    Tab: ['Tab', 'Tab'], Return: ['Enter', 'Enter'], Enter: ['NumpadEnter', 'Enter'],
    Esc: ['Escape', 'Escape'], Space: ['Space', ' '], Backspace: ['Backspace', 'Backspace'],
    Left: ['ArrowLeft', 'ArrowLeft'], Home: ['Home', 'Home'], '-': ['Minus', '-'],
    'Num+-': ['NumpadSubtract', '-'], 'Num+.': ['NumpadDecimal', '.'],
    'Num+/': ['NumpadDivide', '/']
  };
  var code, key;
  if (named[name]) { code = named[name][0]; key = named[name][1]; }
  else if (/^F[0-9]+$/.test(name)) { code = name; key = name; }
  else if (/^Num\+[0-9]$/.test(name)) { code = 'Numpad' + name[4]; key = name[4]; }
  else if (/^[0-9]$/.test(name)) { code = 'Digit' + name; key = name; }
  else { code = 'Key' + name; key = shift ? name : name.toLowerCase(); }
  var event = new KeyboardEvent('keydown', {code: code, key: key, shiftKey: shift, ctrlKey: ctrl,
                                            altKey: alt, bubbles: true, cancelable: true});
  target.dispatchEvent(event);
  if (event.defaultPrevented) return;
  // What the browser does with a key nobody prevented.
  if (target.tagName === 'BUTTON' && key === ' ') target.click();
  if (!target.classList.contains('edit') || document.activeElement !== target) return;
  if (key === 'Backspace') document.execCommand('delete');
  else if (key === 'ArrowLeft') {
    var at = Math.max(0, target.selectionStart - 1);
    target.setSelectionRange(at, at);
  } else if (key.length === 1 && !ctrl && !alt) document.execCommand('insertText', false, key);
});

EM_JS(void, test_type, (unsigned handle, const char* utf8), {
  var edit = BMI.elements[handle];
  var text = UTF8ToString(utf8);
  for (var ch of text) {
    // One key press per character, into the window's focus.
    var target = BMI.handleOf(document.activeElement) ? document.activeElement : edit;
    var code = /^[a-zA-Z]$/.test(ch) ? 'Key' + ch.toUpperCase() : /^[0-9]$/.test(ch) ? 'Digit' + ch
        : ch === '.' ? 'Period' : ch === '-' ? 'Minus' : '';
    var event = new KeyboardEvent('keydown', {code: code, key: ch, bubbles: true, cancelable: true,
                                              shiftKey: /^[A-Z]$/.test(ch)});
    target.dispatchEvent(event);
    if (!event.defaultPrevented && target.classList.contains('edit'))
      document.execCommand('insertText', false, ch);
  }
});

EM_JS(void, test_paste, (unsigned handle, const char* utf8), {
  var edit = BMI.elements[handle];
  var keys = new KeyboardEvent('keydown', {code: 'KeyV', key: 'v', ctrlKey: true, bubbles: true,
                                           cancelable: true});
  edit.dispatchEvent(keys);
  if (keys.defaultPrevented) return;
  var data = new DataTransfer();
  data.setData('text/plain', UTF8ToString(utf8));
  edit.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,
                                                  cancelable: true}));
});

EM_JS(void, test_drop, (unsigned handle, const char* utf8), {
  var data = new DataTransfer();
  data.setData('text/plain', UTF8ToString(utf8));
  BMI.elements[handle].dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true,
                                                            cancelable: true}));
});

// The composition shows in the element while it lasts, as browsers do; its end commits it.
EM_JS(void, test_compose, (unsigned handle, const char* utf8), {
  var edit = BMI.elements[handle], text = UTF8ToString(utf8);
  if (edit.disabled) return;
  edit.dispatchEvent(new CompositionEvent('compositionstart', {data: '', bubbles: true}));
  if (!edit.readOnly) {
    var before = BMI.nativeValue(edit).get.call(edit);
    var start = edit.selectionStart, end = edit.selectionEnd;
    BMI.setValue(edit, before.slice(0, start) + text + before.slice(end));
    edit.setSelectionRange(start + text.length, start + text.length);
    edit.dispatchEvent(new InputEvent('input', {data: text, inputType: 'insertCompositionText',
                                                isComposing: true, bubbles: true}));
  }
  edit.dispatchEvent(new CompositionEvent('compositionend', {data: text, bubbles: true}));
});

EM_JS(void, test_set_from_outside, (unsigned handle, const char* utf8), {
  BMI.elements[handle].value = UTF8ToString(utf8);
});

// The mouse's press focuses what takes the focus; its release clicks a button.
EM_JS(void, test_click, (unsigned handle), {
  var e = BMI.elements[handle];
  if (e.disabled || e.closest('[inert]') || e.closest('[hidden]')) return;
  if (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' || e.tagName === 'BUTTON') e.focus();
  if (e.tagName === 'BUTTON') e.click();
});

EM_JS(void, test_close_box, (unsigned handle), {
  BMI.elements[handle].querySelector('.titlebar .close').click();
});

// What the open box `id` shows: caption, text and the buttons' captions, each ending in '\n'.
EM_JS(char*, test_box_seen, (int id), {
  var box = BMI.boxes[id].box, seen = '';
  seen += box.querySelector('.caption').textContent + '\n';
  seen += box.querySelector('.text').textContent.replace(/\n/g, '\r') + '\n';
  box.querySelectorAll('.buttons button').forEach(function(b) { seen += b.textContent + '\n'; });
  var size = lengthBytesUTF8(seen) + 1, out = _malloc(size);
  stringToUTF8(seen, out, size);
  return out;
});

EM_JS(void, test_box_press, (int id, int index), {
  BMI.boxes[id].box.querySelectorAll('.buttons button')[index].click();
});

// The controls of `parent` by the stacking the page shows, the topmost first.
EM_JS(int, test_stacking, (unsigned parent, unsigned* out, int capacity), {
  var client = BMI.clientOf(BMI.elements[parent]);
  var controls = Array.prototype.filter.call(client.children, function(e) { return e.bmiHandle; });
  controls.sort(function(a, b) { return Number(b.style.zIndex) - Number(a.style.zIndex); });
  for (var i = 0; i < controls.length && i < capacity; i++) HEAPU32[(out >> 2) + i] = controls[i].bmiHandle;
  return controls.length;
});
// clang-format on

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
  for (std::uint32_t buttons = 0; buttons <= platform::box::kRetryCancel; ++buttons)
    for (const platform::BoxButton& b : platform::ButtonsOf(buttons))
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
      TheBackend().box_shown = nullptr;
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
