// The console reporter of the conversion benchmarks, keeping each benchmark's time per call (the
// median when repeated) so that the ratios of one run can be printed at its end, and the run
// itself.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Without colours: the output is read from logs as often as from a terminal.
  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[name] = run.GetAdjustedCPUTime();
        medians_[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !medians_[name]) {
        times_[name] = run.GetAdjustedCPUTime();
      }
    }
  }

  // The time per call of the benchmark of that name, in ns; false if it did not run.
  bool Time(const std::string& name, double& ns) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return false;
    ns = found->second;
    return true;
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

// The arguments with the defaults of these benchmarks in front, which later ones override: many
// short repetitions, run interleaved in random order, so that a slow spell of a shared machine
// falls on every contender alike and the medians leave it out; only the aggregates are shown.
inline std::vector<char*> WithDefaults(int argc, char** argv) {
  static char repetitions[] = "--benchmark_repetitions=15";
  static char min_time[] = "--benchmark_min_time=0.1";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args{argv[0], repetitions, min_time, interleaving, aggregates};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  return args;
}

// Runs the registered benchmarks with those defaults, then prints the ratios with
// print_ratios(reporter); the exit status of main.
template <typename PrintRatios>
int RunWithRatios(int argc, char** argv, PrintRatios print_ratios) {
  std::vector<char*> args = WithDefaults(argc, argv);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_ratios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
