// The program driver of the in-memory window system: each action of a script is played at once,
// from inside the run loop, as the toolkit would deliver it.
#include <map>
#include <stdexcept>

#include "platform/sim/sim_platform.h"
#include "program/identifiers.h"
#include "tests/support/program_driver.h"

namespace testing_support {
namespace {

using platform::sim::Input;
namespace key = platform::key;

// The keyboard of the driver's key names; the keypad's Enter is Return to the program.
Input KeyOf(const std::string& keys) {
  static const std::map<std::string, Input> kKeys = {
      {"Tab", Input::Key(key::kTab)},
      {"Shift+Tab", Input::Key(key::kTab, /*shift=*/true)},
      {"Ctrl+Tab", Input::Key(key::kTab, false, /*ctrl=*/true)},
      {"Alt+Tab", Input::Key(key::kTab, false, false, /*alt=*/true)},
      {"Return", Input::Key(key::kReturn)},
      {"Enter", Input::Key(key::kReturn)},
      {"Esc", Input::Key(key::kEscape)},
      {"Alt+F4", Input::Key(key::kF4, false, false, true)},
      {"F1", Input::Key(key::kF1)},
      {"Space", Input::Key(key::kSpace)},
  };
  const auto found = kKeys.find(keys);
  if (found == kKeys.end()) throw std::invalid_argument("no such key on the sim: " + keys);
  return found->second;
}

class SimDriver : public ProgramDriver {
 public:
  SimDriver() : sim_(InstallSim()) {}
  ~SimDriver() override { UninstallSim(); }

  int Run(std::function<void()> script, const frame::ProgramHeader& header,
          frame::ProgramEntry entry) override {
    sim_.Queue(Input::Call(std::move(script)));
    return RunOnSim(header, entry);
  }
  void Press(const std::string& keys) override { sim_.Play(KeyOf(keys)); }
  void Click(std::uint32_t unit) override { sim_.Play(Input::Click(HandleOf(unit))); }
  void Type(const std::string& utf8) override {
    sim_.Play(Input::Type(sim_.GetFocus(), Gbk(utf8)));
  }
  void Compose(const std::string& utf8) override { Type(utf8); }
  void CloseBox() override { sim_.Play(Input::CloseBox(HandleOf(program::kMainWindowUnit))); }
  std::size_t Boxes() override { return sim_.boxes.size(); }

 private:
  platform::sim::SimPlatform& sim_;
};

}  // namespace

std::unique_ptr<ProgramDriver> MakeDriver() { return std::make_unique<SimDriver>(); }

}  // namespace testing_support
