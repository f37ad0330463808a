// The conformance driver of the in-memory window system: the user's input is played at once,
// posted actions are queued for its run loop, and message boxes are answered from its script.
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/common/box_buttons.h"
#include "platform/sim/sim_platform.h"
#include "tests/conformance/driver.h"
#include "tests/conformance/fixture.h"

namespace conformance {
namespace {

using platform::sim::Input;
using Way = platform::sim::Input::Way;
namespace key = platform::key;
namespace box = platform::box;

// UTF-8 to the UTF-16 units a window system hands to an edit box.
std::u16string Utf16(const std::string& utf8) {
  // Decodes one code point per round. The input is taken to be well-formed UTF-8; a sequence cut
  // off at the end of the string gives whatever bits were gathered, without reading past the end.
  std::u16string units;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E2 82 AC the lead gives 2, the next byte 0x82, and the last 0x20AC.
    auto c = static_cast<char32_t>(length == 1 ? lead : lead & (0x3F >> (length - 1)));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (c >= 0x10000) {
      // A code point above the 16-bit range becomes a surrogate pair. U+1F600 leaves 0xF600 after
      // the subtraction, whose upper bits 0x3D give D83D and whose lower bits 0x200 give DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

// Turns the key names used by the tests into sim input. The flags after the key are shift, control
// and alt, in that order. The numeric pad has no keys of its own here, so "Num+7" plays the same
// input as "7".
Input KeyOf(const std::string& keys) {
  static const std::map<std::string, Input> kKeys = {
      {"Tab", Input::Key(key::kTab)},
      {"Shift+Tab", Input::Key(key::kTab, true)},
      {"Ctrl+Tab", Input::Key(key::kTab, false, true)},
      {"Return", Input::Key(key::kReturn)},
      {"Enter", Input::Key(key::kReturn)},
      {"Esc", Input::Key(key::kEscape)},
      {"F1", Input::Key(key::kF1)},
      {"Shift+F1", Input::Key(key::kF1, true)},
      {"Alt+F4", Input::Key(key::kF4, false, false, true)},
      {"Space", Input::Key(key::kSpace)},
      {"Backspace", Input::Key(key::kBack)},
      {"A", Input::Key('A')},
      {"Shift+Z", Input::Key('Z', true)},
      {"Ctrl+Alt+Q", Input::Key('Q', false, true, true)},
      {"7", Input::Key('7')},
      {"Num+7", Input::Key('7')},
      {"Num+0", Input::Key('0')},
      {"-", Input::Key(key::kMinus)},
      {"Num+-", Input::Key(key::kMinus)},
      {"Num+.", Input::Key(key::kPeriod)},
      {"Num+/", Input::Key(key::kSlash)},
      {"Left", Input::Key(key::kLeft)},
      {"Home", Input::Key(key::kOther)},
      {"Ctrl+V", Input::Key('V', false, true)},
  };
  const auto found = kKeys.find(keys);
  // A name missing from the table throws, so a test cannot pass by pressing nothing.
  if (found == kKeys.end()) throw std::invalid_argument("no such key on the sim: " + keys);
  return found->second;
}

// The answer of the button named `button` ("OK", "No", ...).
int AnswerOf(const std::string& button) {
  for (const platform::BoxButton& b : platform::AllButtons())
    if (button == b.name) return b.answer;
  throw std::invalid_argument("no such button: " + button);
}

class SimDriver : public Driver {
 public:
  SimDriver() { sim_.InitializeToolkit(); }

  platform::Platform& Backend() override { return sim_; }
  // Input has already been played when a driver call returns, so only the pending repaints are
  // left to settle.
  void Settle() override { sim_.PaintInvalidated(); }

  void Type(Handle edit, const std::string& utf8) override { Enter(edit, Way::kTyped, utf8); }
  void Paste(Handle edit, const std::string& utf8) override { Enter(edit, Way::kPasted, utf8); }
  void Compose(Handle edit, const std::string& utf8) override { Enter(edit, Way::kComposed, utf8); }
  bool Drop(Handle edit, const std::string& utf8) override {
    Enter(edit, Way::kDropped, utf8);
    return true;
  }
  void SetFromOutside(Handle edit, const std::string& utf8) override {
    Enter(edit, Way::kSetFromOutside, utf8);
  }
  // The sim delivers a key to the focus, or to the active window when no control has it.
  void PressKey(Handle, const std::string& keys) override { sim_.Play(KeyOf(keys)); }
  void Click(Handle control) override { sim_.Play(Input::Click(control)); }
  void CloseBox(Handle window) override { sim_.Play(Input::CloseBox(window)); }

  // Queue leaves the action for the run loop to take, whereas the input methods above use Play and
  // act before they return.
  void Post(std::function<void()> action) override { sim_.Queue(Input::Call(std::move(action))); }
  void OnNextBox(std::function<void(const BoxSeen&)> inside, const std::string& button) override {
    platform::sim::BoxAnswer answer;
    // An unknown button name throws here, before any answer has been handed to the sim.
    answer.answer = AnswerOf(button);
    // This runs while the box is open, so the newest entry in boxes is the box being shown. The
    // callback is moved into the action because it outlives this call.
    answer.while_open.push_back(Input::Call([this, inside = std::move(inside)] {
      const platform::sim::BoxRecord& record = sim_.boxes.back();
      BoxSeen seen;
      // A box without a caption is titled as a Chinese desktop titles it.
      seen.caption = record.caption ? Utf8(*record.caption) : platform::kDefaultBoxCaption;
      seen.text = Utf8(record.text);
      for (const platform::BoxButton& b : platform::ButtonsOf(record.flags)) {
        seen.buttons.push_back(b.name);
        seen.captions.push_back(b.caption);
      }
      inside(seen);
    }));
    sim_.AnswerNextBox(std::move(answer));
  }

  std::vector<Handle> Stacking(Handle parent) override {
    // An unknown parent gives an empty list. The children are already kept topmost first, the
    // order the stacking tests expect.
    const platform::sim::Widget* widget = sim_.Find(parent);
    return widget == nullptr ? std::vector<Handle>{} : widget->children;
  }
  platform::Heap* BackendHeap() override { return &sim_.heap; }

 private:
  // The five ways of entering text differ only in the Way they pass, which lets the sim treat
  // typing, pasting and the others differently.
  void Enter(Handle edit, Way way, const std::string& utf8) {
    sim_.Play(Input::Enter(edit, way, Utf16(utf8)));
  }

  platform::sim::SimPlatform sim_;
};

}  // namespace

Driver& TheDriver() {
  // Built on the first call and kept until the program ends, so every caller shares one sim and
  // the state left in it.
  static SimDriver driver;
  return driver;
}

}  // namespace conformance
