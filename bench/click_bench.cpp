// One click on 计算: the calculate handler's whole work on the in-memory window system, the verdict
// box answered at once, with the heap blocks each click takes.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/process/application.h"
#include "frame/process/frame_help.h"
#include "frame/windows/load_window.h"
#include "frame/windows/window_table.h"
#include "platform/sim/sim_platform.h"
#include "program/header.h"
#include "program/identifiers.h"
#include "program/routines.h"
#include "window/control.h"

namespace {

struct Program {
  // Borrowed: Install takes ownership of the platform, so use this only until the destructor's
  // Uninstall.
  platform::sim::SimPlatform* sim;

  Program() {
    auto platform = std::make_unique<platform::sim::SimPlatform>();
    // Taken before the move below, which leaves the local pointer null.
    sim = platform.get();
    sim->tracing = false;
    platform::Install(std::move(platform));
    frame::NewApplication();
    frame::App().header = &program::Header();
    frame::FrameHelp(frame::help::kInitProgram);
    frame::LoadStartWindow(program::kMainWindow);
  }
  ~Program() {
    // The window table goes first, while the platform is still installed.
    frame::ReleaseWindowTable();
    platform::Uninstall();
  }
  platform::Handle HandleOf(std::uint32_t id) {
    // Neither lookup is checked: the main window must be loaded and id must name one of its units.
    return frame::FindUnit(*frame::FindWindow(program::kMainWindow), id)->control->handle();
  }
};

void BM_Click(benchmark::State& state, const char* height, const char* weight) {
  Program program;
  program.sim->SetText(program.HandleOf(program::编辑框1), height);
  program.sim->SetText(program.HandleOf(program::编辑框2), weight);
  // Read after the set-up and both SetText calls, so their blocks are not charged to the clicks.
  const std::uint64_t before = program.sim->heap.Allocations();
  std::int64_t clicks = 0;
  for (auto _ : state) {
    program::CalculateHandler();
    ++clicks;
    // Keeps the boxes from piling up over a long run; they are emptied with the clock stopped.
    if (program.sim->boxes.size() > 1000) {
      state.PauseTiming();
      program.sim->boxes.clear();
      state.ResumeTiming();
    }
  }
  state.counters["blocks_per_click"] =
      static_cast<double>(program.sim->heap.Allocations() - before) / static_cast<double>(clicks);
  state.counters["outstanding"] = static_cast<double>(program.sim->heap.Outstanding());
}

// 60 / 1.75² is about 19.6; the next case, 86 / 1.75², is about 28.1, just over the 28.0 where
// obese begins.
BENCHMARK_CAPTURE(BM_Click, normal_2_reads, "1.75", "60");
BENCHMARK_CAPTURE(BM_Click, obese_4_reads, "1.75", "86");
BENCHMARK_CAPTURE(BM_Click, no_number_1_read, "", "");

}  // namespace

BENCHMARK_MAIN();
