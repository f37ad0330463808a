// The program driver of the Qt backend: each action of a script goes through the window system
// to the main window, as a user's would, and is delivered before the call returns.
#include "program/identifiers.h"
#include "tests/frame_qt/qt_program.h"
#include "tests/support/program_driver.h"

namespace testing_support {
namespace {

class QtDriver : public ProgramDriver {
 public:
  QtDriver() { qt_.Begin(); }
  ~QtDriver() override { qt_.End(); }

  int Run(std::function<void()> script, const frame::ProgramHeader& header,
          frame::ProgramEntry entry) override {
    qt_.OnScreen(std::move(script));
    return qt_.Run(header, entry);
  }
  void Press(const std::string& keys) override { qt_.driver().PressKey(qt_.MainWindow(), keys); }
  void Click(std::uint32_t unit) override { qt_.driver().Click(HandleOf(unit)); }
  void Type(const std::string& utf8) override { qt_.driver().TypeText(qt_.MainWindow(), utf8); }
  void Compose(const std::string& utf8) override {
    qt_.driver().CommitInputMethod(qt_.MainWindow(), utf8);
  }
  void CloseBox() override { qt_.driver().CloseBox(qt_.MainWindow()); }
  std::size_t Boxes() override { return qt_.boxes_.size(); }

 private:
  QtProgram qt_;
};

}  // namespace

std::unique_ptr<ProgramDriver> MakeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace testing_support
