/*
 * Registers each job and its baseline with Google Benchmark under two related names, runs them
 * all, and finds the two medians by those names to print their quotient. The library's registry is
 * global, and a run ends by clearing it while `_names` stays, so an object is good for one
 * measurement after its last `add`.
 */
#include "bench/Ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <utility>

namespace {

constexpr int kRepetitions = 15;
constexpr double kSecondsPerRepetition = 0.15;

// Registration and lookup both go through here, so the two names cannot drift apart.
std::string baselineOf(const std::string& name) { return name + " (baseline)"; }

void registerJob(const std::string& name, Ratios::Job job) {
  const auto repeat = [job = std::move(job)](benchmark::State& state) {
    while (state.KeepRunning()) job();
  };
  benchmark::RegisterBenchmark(name.c_str(), repeat)
      ->Repetitions(kRepetitions)
      ->MinTime(kSecondsPerRepetition)
      ->Unit(benchmark::kMillisecond);
}

struct Medians : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      // `function_name` lacks the suffixes that the library adds for repetitions and minimum time,
      // so it equals the registered name.
      milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }

  std::map<std::string, double> milliseconds;
};

}  // namespace

void Ratios::add(const std::string& name, Job job, Job baseline) {
  _names.push_back(name);
  registerJob(name, std::move(job));
  registerJob(baselineOf(name), std::move(baseline));
}

void Ratios::measureAndPrint() const {
  char program[] = "receipt-bench";
  // Interleaved, a slow spell of the machine falls on both jobs of a pair.
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char* arguments[] = {program, interleave};
  int count = std::size(arguments);
  benchmark::Initialize(&count, arguments);

  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::ClearRegisteredBenchmarks();

  for (const std::string& name : _names) {
    const double time = medians.milliseconds.at(name);
    const double baseline = medians.milliseconds.at(baselineOf(name));
    std::printf("%s: %.2f (%.3f ms / %.3f ms)\n", name.c_str(), time / baseline, time, baseline);
  }
}
