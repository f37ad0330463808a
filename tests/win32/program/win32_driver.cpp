// The program driver of the Win32 backend: each action of a script reaches the program's thread
// as the window system delivers a user's input, and is dispatched before the call returns.
#include "program/identifiers.h"
#include "tests/support/program_driver.h"
#include "tests/win32/program/win32_program.h"
#include "tests/win32/support/text.h"
#include "tests/win32/support/user_input.h"

namespace testing_support {
namespace {

class Win32Driver : public ProgramDriver {
 public:
  int Run(std::function<void()> script, const frame::ProgramHeader& header,
          frame::ProgramEntry entry) override {
    return program_.Run(std::move(script), header, entry);
  }
  void Press(const std::string& keys) override {
    win32::Press(program_.platform(), win32::ChordOf(keys));
  }
  void Click(std::uint32_t unit) override {
    HWND control = program_.Control(unit);
    if (control == nullptr) {
      ADD_FAILURE() << "no control of unit " << unit << " on screen to click";
      return;
    }
    win32::Click(program_.platform(), control);
  }
  void Type(const std::string& utf8) override {
    win32::Type(program_.platform(), win32::Wide(utf8));
  }
  void Compose(const std::string& utf8) override {
    if (!win32::Compose(program_.platform(), win32::Wide(utf8)))
      ADD_FAILURE() << "the input method of the focus took no composition";
  }
  void CloseBox() override { win32::CloseBox(program_.platform(), program_.MainWindow()); }
  std::size_t Boxes() override { return program_.boxes().size(); }

 private:
  win32::Win32Program program_;
};

}  // namespace

std::unique_ptr<ProgramDriver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace testing_support
