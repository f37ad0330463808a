// The test program on the in-memory window system.
#include "tests/support/sim_program.h"

#include "frame/process/floating_point.h"
#include "frame/process/frame_help.h"
#include "frame/process/message_loop.h"
#include "frame/process/start.h"
#include "frame/process/value_host.h"
#include "frame/windows/load_window.h"
#include "frame/windows/window_table.h"
#include "platform/common/gbk.h"
#include "platform/platform.h"
#include "program/identifiers.h"
#include "program/main_window_data.h"
#include "window/control.h"

namespace testing_support {
namespace {

// Supplies a small program whose routines log their names and then call the test's hook, if one is
// set. InstallSim must come first, then RunOnSim starts the program through its header and entry,
// and UninstallSim ends the test. The log and the hooks are shared by the whole process, so each
// install resets them.
void Created() {
  Log().push_back("created");
  if (TestHooks().created) TestHooks().created();
}
void Clicked() {
  Log().push_back("clicked");
  if (TestHooks().clicked) TestHooks().clicked();
}
void GlobalInit() {
  Log().push_back("global-init");
  if (TestHooks().global_init) TestHooks().global_init();
}
constexpr unsigned char kConstants[8] = {0, 'c', 'o', 'n', 's', 't', 0, 0};
constexpr frame::HandlerEntry kHandlers[] = {{program::kCreatedOffset, &Created},
                                             {program::kCalculateOffset, &Clicked}};

}  // namespace

void ExitRoutine() { Log().push_back("exit"); }

std::string Gbk(std::string_view utf8) {
  std::optional<std::string> gbk = platform::Utf8ToGbk(utf8);
  // A text without a GBK form fails the test, which then goes on with an empty string.
  if (!gbk) ADD_FAILURE() << "no GBK form: " << utf8;
  return gbk.value_or("");
}

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

Hooks& TestHooks() {
  static Hooks hooks;
  return hooks;
}

const frame::ProgramHeader& TestHeader() {
  static const frame::ProgramHeader header = [] {
    // The braces zero every field that isn't set below.
    frame::ProgramHeader h{};
    h.version = 3;
    h.flags = 0x10051;
    h.handlers = kHandlers;
    h.constant_data = kConstants;
    h.constant_size = sizeof kConstants;
    h.window_data = program::MainWindowData().data();
    h.window_size = static_cast<std::uint32_t>(program::MainWindowData().size());
    return h;
  }();
  return header;
}

int TestEntry() {
  frame::FrameHelp(frame::help::kInitProgram);
  frame::ResetFloatingPoint();
  // Runs before the window is loaded, so a global_init hook can't count on finding the main
  // window.
  GlobalInit();
  // Registered ahead of the loop, so the routine is known by the time anything in the loop ends
  // the program.
  frame::FrameHelp(frame::help::kRegisterExitRoutine, &ExitRoutine);
  frame::LoadStartWindow(program::kMainWindow);
  frame::RunMessageLoop();
  return 0;
}

platform::sim::SimPlatform& InstallSim() {
  auto sim = std::make_unique<platform::sim::SimPlatform>();
  // Taken before the move, which leaves `sim` null. Only ownership moves, so the reference stays
  // good until the platform is uninstalled.
  platform::sim::SimPlatform& installed = *sim;
  platform::Install(std::move(sim));
  frame::InstallFrameValueHost();  // the values' blocks from the sim's heap before any start
  // Cleared here and not in UninstallSim, so a run's log can still be read after the platform is
  // gone.
  Log().clear();
  TestHooks() = {};
  return installed;
}

void UninstallSim() {
  // The table goes first, while the platform whose handles its controls carry is still installed.
  frame::ReleaseWindowTable();
  platform::Uninstall();
  // Hooks may capture a test's locals, so they are dropped before the next test.
  TestHooks() = {};
}

int RunOnSim(const frame::ProgramHeader& header, frame::ProgramEntry entry) {
  try {
    frame::StartProgram(header, entry);
  } catch (const platform::sim::ProcessExit& exit) {
    return exit.code;
  }
}

void SimTest::SetUp() { sim_ = &InstallSim(); }

void SimTest::TearDown() { UninstallSim(); }

int SimTest::Run(const frame::ProgramHeader& header, frame::ProgramEntry entry) {
  return RunOnSim(header, entry);
}

platform::Handle SimTest::HandleOf(std::uint32_t unit_id) {
  frame::WindowEntry* window = frame::FindWindow(program::kMainWindow);
  if (window == nullptr) return 0;
  frame::UnitEntry* unit = frame::FindUnit(*window, unit_id);
  // An unknown unit and a unit without a control both give 0, like a missing window.
  return unit != nullptr && unit->control ? unit->control->handle() : 0;
}

void SimTest::During(std::function<void()> call) {
  // The call runs later, when the loop takes it from the queue, so whatever it captures by
  // reference must live until then.
  sim().Queue(platform::sim::Input::Call(std::move(call)));
}

}  // namespace testing_support
