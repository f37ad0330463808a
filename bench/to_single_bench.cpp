// ToSingle as the program calls it, through the service table's CallCommand with a text, its
// single taken from the result slot, against fast_float::from_chars and glibc strtof and strtod
// on the same texts, with heap allocations counted per call and the time ratios of one run
// printed at the end.
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "commands/to_single.h"
#include "frame/process/services.h"
#include "frame/values/typed_value.h"

// Allocation counting: every operator new of the process, and malloc, calloc and realloc as
// called from the code linked in statically (ours), through the linker's --wrap.
namespace {
bool counting = false;
long long allocations = 0;
}  // namespace

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
void* __wrap_malloc(std::size_t size) {
  if (counting) ++allocations;
  return __real_malloc(size);
}
void* __wrap_calloc(std::size_t count, std::size_t size) {
  if (counting) ++allocations;
  return __real_calloc(count, size);
}
void* __wrap_realloc(void* block, std::size_t size) {
  if (counting) ++allocations;
  return __real_realloc(block, size);
}
}

// The replaced operator new takes its blocks from malloc, so free is the matching release.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* block = __real_malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

struct Text {
  const char* group;
  const char* label;  // ASCII, for the report
  const char* bytes;  // GBK
  // For a text that the baselines cannot read: the label of its ASCII form, to compare with.
  const char* ascii_label;
};

const Text kTexts[] = {
    {"typed", "1.75", "1.75", nullptr},
    {"typed", "60", "60", nullptr},
    {"typed", "fullwidth 60", "\xA3\xB6\xA3\xB0", "60"},  // ６０
    {"typed", "1.7 mi", "1.7\xC3\xD7", nullptr},          // 1.7米
    {"typed", "72.5", "72.5", nullptr},
    {"typed", "0.5", "0.5", nullptr},
    {"long", "24 digits", "3.14159265358979323846264", nullptr},
    {"long", "20 digits", "98765432109876543210", nullptr},
    {"long", "30 digits", "1.23456789012345678901234567890", nullptr},
    {"exponent", "6.02214076e23", "6.02214076e23", nullptr},
    {"exponent", "1.602e-19", "1.602e-19", nullptr},
    {"exponent", "1e-40", "1e-40", nullptr},
    {"exponent", "3.4e38", "3.4e38", nullptr},
};

enum Method { kToSingle, kStrtof, kStrtod, kFastFloat, kMethods };
const char* const kMethodNames[] = {"ToSingle", "strtof", "strtod", "fast_float"};

template <typename Call>
void Measure(benchmark::State& state, Call call) {
  allocations = 0;
  counting = true;
  for (auto _ : state) call();
  counting = false;
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations) /
                                                     static_cast<double>(state.iterations()));
}

void Run(benchmark::State& state, Method method, const Text& text) {
  const char* bytes = text.bytes;
  const std::size_t length = std::strlen(bytes);  // fast_float is given the end for free
  switch (method) {
    case kToSingle: {
      const frame::TypedValue arg = frame::TypedValue::Text(bytes);
      Measure(state, [&] {
        benchmark::DoNotOptimize(&arg);
        const frame::TypedValue slot = frame::Services().CallCommand(commands::ToSingle, 1, &arg);
        benchmark::DoNotOptimize(slot.AsSingle());
      });
      break;
    }
    case kStrtof:
      Measure(state, [&] {
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(std::strtof(bytes, nullptr));
      });
      break;
    case kStrtod:
      Measure(state, [&] {
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(static_cast<float>(std::strtod(bytes, nullptr)));
      });
      break;
    case kFastFloat:
      Measure(state, [&] {
        benchmark::DoNotOptimize(bytes);
        float value = 0;
        benchmark::DoNotOptimize(fast_float::from_chars(bytes, bytes + length, value));
        benchmark::DoNotOptimize(value);
      });
      break;
    case kMethods:
      break;
  }
}

std::string Name(Method method, const char* label) {
  return std::string(kMethodNames[method]) + "/" + label;
}

bool Times(const bench::MedianReporter& reporter, const char* label, double* t) {
  for (int m = 0; m < kMethods; ++m) {
    if (!reporter.Time(Name(static_cast<Method>(m), label), t[m])) return false;
  }
  return true;
}

// ToSingle's ratios to the baselines; a full-width text also against the baselines' times on
// its ASCII form, which they can read.
void PrintRatios(const bench::MedianReporter& reporter) {
  std::printf("\n%-10s %-14s %9s %9s %9s %9s %11s %11s\n", "group", "text", "ToSingle", "strtof",
              "strtod", "fast_flt", "strtof/ToS", "ToS/ff");
  for (const Text& text : kTexts) {
    double t[kMethods];
    if (!Times(reporter, text.label, t)) continue;
    std::printf("%-10s %-14s %7.2fns %7.2fns %7.2fns %7.2fns %10.2fx %10.2fx\n", text.group,
                text.label, t[kToSingle], t[kStrtof], t[kStrtod], t[kFastFloat],
                t[kStrtof] / t[kToSingle], t[kToSingle] / t[kFastFloat]);
    double ascii[kMethods];
    if (text.ascii_label != nullptr && Times(reporter, text.ascii_label, ascii)) {
      std::printf("%-10s %-14s %9s baselines on \"%s\": %10.2fx %10.2fx\n", "", "", "",
                  text.ascii_label, ascii[kStrtof] / t[kToSingle],
                  t[kToSingle] / ascii[kFastFloat]);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Text& text : kTexts) {
    for (int m = 0; m < kMethods; ++m) {
      const auto method = static_cast<Method>(m);
      benchmark::RegisterBenchmark(
          Name(method, text.label).c_str(),
          [method, &text](benchmark::State& state) { Run(state, method, text); });
    }
  }
  // Shows that the counter sees both kinds of allocation: each of these reports 1 per call.
  benchmark::RegisterBenchmark("counter check/operator new", [](benchmark::State& state) {
    Measure(state, [] {
      char* block = new char[64];
      benchmark::DoNotOptimize(block);
      delete[] block;
    });
  });
  benchmark::RegisterBenchmark("counter check/malloc", [](benchmark::State& state) {
    Measure(state, [] {
      void* block = std::malloc(64);
      benchmark::DoNotOptimize(block);
      std::free(block);
    });
  });
  return bench::RunWithRatios(argc, argv, PrintRatios);
}
