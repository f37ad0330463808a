// The program driver of the Win32 backend: each action of a script reaches the program's thread
// as the window system delivers a user's input, and is dispatched before the call returns.
#include <map>
#include <stdexcept>

#include "program/identifiers.h"
#include "tests/support/program_driver.h"
#include "tests/win32/program/user_input.h"
#include "tests/win32/program/win32_program.h"

namespace testing_support {
namespace {

using win32::Chord;

// The keyboard of the driver's key names; the keypad's Enter is Return of the extended set.
Chord ChordOf(const std::string& keys) {
  static const std::map<std::string, Chord> kChords = {
      {"Tab", {VK_TAB}},
      {"Shift+Tab", {VK_TAB, /*shift=*/true}},
      {"Ctrl+Tab", {VK_TAB, false, /*ctrl=*/true}},
      {"Alt+Tab", {VK_TAB, false, false, /*alt=*/true}},
      {"Return", {VK_RETURN}},
      {"Enter", {VK_RETURN, false, false, false, /*extended=*/true}},
      {"Esc", {VK_ESCAPE}},
      {"Alt+F4", {VK_F4, false, false, true}},
      {"F1", {VK_F1}},
      {"Space", {VK_SPACE}},
  };
  const auto found = kChords.find(keys);
  if (found == kChords.end()) throw std::invalid_argument("no such key on Win32: " + keys);
  return found->second;
}

std::wstring Wide(const std::string& utf8) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

class Win32Driver : public ProgramDriver {
 public:
  int Run(std::function<void()> script, const frame::ProgramHeader& header,
          frame::ProgramEntry entry) override {
    return program_.Run(std::move(script), header, entry);
  }
  void Press(const std::string& keys) override { win32::Press(program_.platform(), ChordOf(keys)); }
  void Click(std::uint32_t unit) override {
    HWND control = program_.Control(unit);
    if (control == nullptr) {
      ADD_FAILURE() << "no control of unit " << unit << " on screen to click";
      return;
    }
    win32::Click(program_.platform(), control);
  }
  void Type(const std::string& utf8) override { win32::Type(program_.platform(), Wide(utf8)); }
  void Compose(const std::string& utf8) override {
    win32::Compose(program_.platform(), Wide(utf8));
  }
  void CloseBox() override { win32::CloseBox(program_.platform(), program_.MainWindow()); }
  std::size_t Boxes() override { return program_.boxes().size(); }

 private:
  win32::Win32Program program_;
};

}  // namespace

std::unique_ptr<ProgramDriver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace testing_support
