// ToText as the program calls it, through the service table's CallCommand with a typed value, the
// text taken from the result slot and released with FreeMemory, against fmt and snprintf making
// the same texts of the same values in the same run: singles with "{:.6g}" and "%.6g", doubles
// with "{:.13g}" and "%.13g". ToText's time includes the one block of its result and its
// release; the counter allocs_per_call shows that count. The ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "commands/to_text.h"
#include "commands/value_text.h"
#include "frame/process/services.h"
#include "frame/process/value_host.h"
#include "platform/sim/sim_platform.h"

namespace {

using frame::TypedValue;

constexpr std::size_t kValues = 4096;

// 0: BMI values (10 to 45); 1: singles spread over the whole finite range.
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

// 0: decimal values of a few digits; 1: doubles spread over the whole finite range.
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

// The in-memory platform with the heap as the product's backend has it: the sim also keeps a set
// of the blocks it gave, to give them back when the simulated process goes, which the program
// does not pay for.
class ProductHeapPlatform : public platform::sim::SimPlatform {
 public:
  void* HeapAllocate(std::size_t size) override { return heap.Allocate(size); }
  void HeapFree(void* block) override { heap.Free(block); }
};

platform::sim::SimPlatform& Platform() {
  static platform::sim::SimPlatform* sim = [] {
    auto owned = std::make_unique<ProductHeapPlatform>();
    platform::sim::SimPlatform* raw = owned.get();
    platform::Install(std::move(owned));
    frame::InstallFrameValueHost();
    return raw;
  }();
  return *sim;
}

template <typename T>
std::vector<TypedValue> Arguments(const std::vector<T>& values) {
  std::vector<TypedValue> arguments;
  for (T v : values) {
    arguments.push_back(sizeof(T) == 4 ? TypedValue::Single(static_cast<float>(v))
                                       : TypedValue::Double(static_cast<double>(v)));
  }
  return arguments;
}

template <typename T>
void RunToText(benchmark::State& state, const std::vector<T>& values) {
  platform::sim::SimPlatform& sim = Platform();
  const std::vector<TypedValue> arguments = Arguments(values);
  const std::uint64_t allocations = sim.heap.Allocations();
  std::size_t i = 0;
  for (auto _ : state) {
    const TypedValue slot =
        frame::Services().CallCommand(commands::ToText, 1, &arguments[i++ % kValues]);
    const char* text = slot.AsText();
    benchmark::DoNotOptimize(text[0]);
    frame::Services().FreeMemory(text);
  }
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(sim.heap.Allocations() - allocations) /
                         static_cast<double>(state.iterations()));
}

// The text alone, formed in a buffer: what is left of ToText without the call and the block.
template <typename T>
void RunFormatValueText(benchmark::State& state, const std::vector<T>& values) {
  const std::vector<TypedValue> arguments = Arguments(values);
  char buffer[commands::kValueTextBuffer];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(commands::FormatValueText(arguments[i++ % kValues], buffer));
    benchmark::ClobberMemory();
  }
}

template <typename T>
void RunSnprintf(benchmark::State& state, const std::vector<T>& values, const char* format) {
  char buffer[100];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        std::snprintf(buffer, sizeof buffer, format, static_cast<double>(values[i++ % kValues])));
    benchmark::ClobberMemory();
  }
}

template <typename T>
void RunFmtBuffer(benchmark::State& state, const std::vector<T>& values) {
  char buffer[100];
  std::size_t i = 0;
  for (auto _ : state) {
    const T v = values[i++ % kValues];
    benchmark::DoNotOptimize(sizeof(T) == 4 ? fmt::format_to(buffer, "{:.6g}", v)
                                            : fmt::format_to(buffer, "{:.13g}", v));
    benchmark::ClobberMemory();
  }
}

template <typename T>
void RunFmtString(benchmark::State& state, const std::vector<T>& values) {
  std::size_t i = 0;
  for (auto _ : state) {
    const T v = values[i++ % kValues];
    std::string text = sizeof(T) == 4 ? fmt::format("{:.6g}", v) : fmt::format("{:.13g}", v);
    benchmark::DoNotOptimize(text.data()[0]);
  }
}

struct Input {
  const char* label;
  bool single;
  int kind;
};
const Input kInputs[] = {
    {"single BMI", true, 0},
    {"single range", true, 1},
    {"double decimal", false, 0},
    {"double range", false, 1},
};

enum Method { kToText, kDigitsOnly, kFmtBuffer, kFmtString, kSnprintf, kMethods };
const char* const kMethodNames[] = {"ToText", "digits only", "fmt buffer", "fmt string",
                                    "snprintf"};

std::string Name(Method method, const Input& input) {
  return std::string(kMethodNames[method]) + "/" + input.label;
}

template <typename T>
void Run(benchmark::State& state, Method method, const std::vector<T>& values) {
  switch (method) {
    case kToText:
      return RunToText(state, values);
    case kDigitsOnly:
      return RunFormatValueText(state, values);
    case kFmtBuffer:
      return RunFmtBuffer(state, values);
    case kFmtString:
      return RunFmtString(state, values);
    case kSnprintf:
      return RunSnprintf(state, values, sizeof(T) == 4 ? "%.6g" : "%.13g");
    case kMethods:
      return;
  }
}

void PrintRatios(const bench::MedianReporter& reporter) {
  std::printf("\n%-15s %9s %9s %9s %9s %9s %11s %11s %11s\n", "values", "ToText", "digits",
              "fmt buf", "fmt str", "snprintf", "ToT/fmtbuf", "ToT/fmtstr", "ToT/snprtf");
  for (const Input& input : kInputs) {
    double t[kMethods];
    bool all = true;
    for (int m = 0; m < kMethods; ++m)
      all = all && reporter.Time(Name(static_cast<Method>(m), input), t[m]);
    if (!all) continue;
    std::printf("%-15s %7.2fns %7.2fns %7.2fns %7.2fns %7.2fns %10.2fx %10.2fx %10.2fx\n",
                input.label, t[kToText], t[kDigitsOnly], t[kFmtBuffer], t[kFmtString], t[kSnprintf],
                t[kToText] / t[kFmtBuffer], t[kToText] / t[kFmtString], t[kToText] / t[kSnprintf]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Platform();
  for (const Input& input : kInputs) {
    for (int m = 0; m < kMethods; ++m) {
      const auto method = static_cast<Method>(m);
      benchmark::RegisterBenchmark(Name(method, input).c_str(),
                                   [method, &input](benchmark::State& state) {
                                     if (input.single) {
                                       Run(state, method, Singles(input.kind));
                                     } else {
                                       Run(state, method, Doubles(input.kind));
                                     }
                                   });
    }
  }
  return bench::RunWithRatios(argc, argv, PrintRatios);
}
