// ToText on singles against snprintf("%.6g") and fmt's "{:.6g}", and on doubles against
// snprintf("%.13g"), over the same values in the same run. ToText's time includes the one
// allocation of its result and the release of it; the counter allocs_per_call shows that count.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "commands/to_text.h"
#include "frame/process/value_host.h"
#include "frame/values/memory.h"
#include "platform/sim/sim_platform.h"

namespace {

using frame::TypedValue;

constexpr std::size_t kValues = 4096;

// Indices: 0 BMI values (10 to 45), 1 singles spread over the whole finite range.
std::vector<float> Singles(int kind) {
  std::mt19937 rng(static_cast<unsigned>(kind) + 1);
  std::vector<float> values(kValues);
  for (float& v : values) {
    if (kind == 0) {
      v = std::uniform_real_distribution<float>(10.0f, 45.0f)(rng);
    } else {
      do {
        v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
      } while (!std::isfinite(v));
    }
  }
  return values;
}

// Indices: 0 decimal values of a few digits, 1 doubles spread over the whole finite range.
std::vector<double> Doubles(int kind) {
  std::mt19937_64 rng(static_cast<unsigned>(kind) + 10);
  std::vector<double> values(kValues);
  for (double& v : values) {
    if (kind == 0) {
      v = static_cast<double>(rng() % 1000000) / 100.0;
    } else {
      do {
        v = std::bit_cast<double>(rng());
      } while (!std::isfinite(v));
    }
  }
  return values;
}

platform::sim::SimPlatform& Platform() {
  static platform::sim::SimPlatform* sim = [] {
    auto owned = std::make_unique<platform::sim::SimPlatform>();
    platform::sim::SimPlatform* raw = owned.get();
    platform::Install(std::move(owned));
    frame::InstallFrameValueHost();
    return raw;
  }();
  return *sim;
}

template <typename T>
void RunToText(benchmark::State& state, const std::vector<T>& values) {
  platform::sim::SimPlatform& sim = Platform();
  std::vector<TypedValue> arguments;
  for (T v : values) {
    arguments.push_back(sizeof(T) == 4 ? TypedValue::Single(static_cast<float>(v))
                                       : TypedValue::Double(static_cast<double>(v)));
  }
  const std::uint64_t allocations = sim.heap.Allocations();
  std::size_t i = 0;
  for (auto _ : state) {
    TypedValue slot{};
    commands::ToText(&slot, 1, &arguments[i++ % kValues]);
    benchmark::DoNotOptimize(slot);
    frame::FreeMemory(slot.AsText());
  }
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(sim.heap.Allocations() - allocations) /
                         static_cast<double>(state.iterations()));
}

void ToTextSingle(benchmark::State& state) {
  RunToText(state, Singles(static_cast<int>(state.range(0))));
}
void SnprintfSingle(benchmark::State& state) {
  const std::vector<float> values = Singles(static_cast<int>(state.range(0)));
  char buffer[100];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(values[i++ % kValues])));
    benchmark::ClobberMemory();
  }
}
void FmtSingle(benchmark::State& state) {
  const std::vector<float> values = Singles(static_cast<int>(state.range(0)));
  char buffer[100];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fmt::format_to(buffer, "{:.6g}", values[i++ % kValues]));
    benchmark::ClobberMemory();
  }
}
void ToTextDouble(benchmark::State& state) {
  RunToText(state, Doubles(static_cast<int>(state.range(0))));
}
void SnprintfDouble(benchmark::State& state) {
  const std::vector<double> values = Doubles(static_cast<int>(state.range(0)));
  char buffer[100];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.13g", values[i++ % kValues]));
    benchmark::ClobberMemory();
  }
}

// Argument 0: everyday values; 1: values spread over the whole range.
BENCHMARK(ToTextSingle)->Arg(0)->Arg(1);
BENCHMARK(SnprintfSingle)->Arg(0)->Arg(1);
BENCHMARK(FmtSingle)->Arg(0)->Arg(1);
BENCHMARK(ToTextDouble)->Arg(0)->Arg(1);
BENCHMARK(SnprintfDouble)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
