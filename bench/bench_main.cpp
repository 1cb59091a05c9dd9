#include "bench_main.h"

#include "base/text.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrell::bench {

namespace {

struct TRatio {
  std::string Subject;
  std::string Yardstick;
};

std::vector<TRatio>& Ratios() {
  static std::vector<TRatio> ratios;
  return ratios;
}

// Google Benchmark reports the clock and the caches but not which processor
// it is, and ratios differ between processor families. Virtual machines often
// give a bare brand name, so the family and model numbers come along.
std::string ProcessorName() {
  std::ifstream in("/proc/cpuinfo");
  std::string line, name = "unknown", family, model;
  int count = 0;
  auto value = [&] { return vrell::Trim(line.substr(line.find(':') + 1)); };
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      if (count++ == 0) name = value();
    } else if (family.empty() && line.rfind("cpu family", 0) == 0) {
      family = value();
    } else if (model.empty() && line.rfind("model", 0) == 0) {
      model = value();
    }
  }
  if (!family.empty()) name += " (family " + family + " model " + model + ")";
  return count > 0 ? name + ", " + std::to_string(count) + " logical processors" : name;
}

// Other work on the machine widens the spread of every figure; the load at
// the start and the end of a run says how much to trust it.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

struct TMedian {
  double RealSeconds = 0;
  double CpuSeconds = 0;
};

// Hands every report on to the reporter the command line chose and keeps the
// medians (or the single runs, when there are no repetitions) for the ratios.
class TRatioReporter : public benchmark::BenchmarkReporter {
 public:
  TRatioReporter(std::unique_ptr<benchmark::BenchmarkReporter> inner, std::ostream& ratiosTo)
      : Inner_(std::move(inner)), RatiosTo_(ratiosTo) {}

  bool ReportContext(const Context& context) override { return Inner_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    Inner_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
      Medians_[run.run_name.function_name][run.run_name.args] = {
          run.GetAdjustedRealTime() / perSecond, run.GetAdjustedCPUTime() / perSecond};
    }
  }

  void Finalize() override {
    Inner_->Finalize();
    PrintRatios();
  }

 private:
  void PrintRatios() {
    std::vector<std::string> lines;
    char line[200];
    for (const TRatio& ratio : Ratios()) {
      const auto subject = Medians_.find(ratio.Subject);
      const auto yardstick = Medians_.find(ratio.Yardstick);
      if (subject == Medians_.end() || yardstick == Medians_.end()) continue;
      for (const auto& [args, times] : subject->second) {
        auto match = yardstick->second.find(args);
        if (match == yardstick->second.end() && yardstick->second.size() == 1) {
          match = yardstick->second.begin();
        }
        if (match == yardstick->second.end()) continue;
        const std::string name = ratio.Subject + (args.empty() ? "" : "/" + args);
        const std::string against =
            ratio.Yardstick + (match->first.empty() ? "" : "/" + match->first);
        std::snprintf(line, sizeof line, "%-28s %-28s %8.3f %8.3f", name.c_str(), against.c_str(),
                      times.RealSeconds / match->second.RealSeconds,
                      times.CpuSeconds / match->second.CpuSeconds);
        lines.emplace_back(line);
      }
    }
    if (lines.empty()) return;
    RatiosTo_ << "\nRatios of medians, measured in this run (below 1: faster than the yardstick)\n";
    std::snprintf(line, sizeof line, "%-28s %-28s %8s %8s", "benchmark", "yardstick", "real",
                  "cpu");
    RatiosTo_ << line << '\n';
    for (const std::string& text : lines)
      RatiosTo_ << text << '\n';
    RatiosTo_ << "processor: " << ProcessorName() << "; load average at the end: " << LoadAverage()
              << '\n';
  }

  std::unique_ptr<benchmark::BenchmarkReporter> Inner_;
  std::ostream& RatiosTo_;
  std::map<std::string, std::map<std::string, TMedian>> Medians_;
};

}  // namespace

bool AddRatio(const char* subject, const char* yardstick) {
  Ratios().push_back({subject, yardstick});
  return true;
}

}  // namespace vrell::bench

int main(int argc, char** argv) {
  using namespace vrell::bench;
  // Interleaving the repetitions of all benchmarks in random order spreads
  // changes of the machine's load over subject and yardstick alike. Given
  // first, so the command line can override them.
  std::vector<std::string> defaults = {"--benchmark_enable_random_interleaving=true",
                                       "--benchmark_repetitions=9",
                                       "--benchmark_report_aggregates_only=true"};
  std::vector<char*> args = {argv[0]};
  for (std::string& option : defaults)
    args.push_back(option.data());
  bool json = false;
  for (int i = 1; i < argc; ++i) {
    args.push_back(argv[i]);
    const std::string_view option = argv[i];
    if (option.rfind("--benchmark_format=", 0) == 0) json = option == "--benchmark_format=json";
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::AddCustomContext("processor", ProcessorName());

  std::unique_ptr<benchmark::BenchmarkReporter> inner;
  if (json) {
    inner = std::make_unique<benchmark::JSONReporter>();
  } else {
    inner = std::make_unique<benchmark::ConsoleReporter>(::isatty(STDOUT_FILENO)
                                                             ? benchmark::ConsoleReporter::OO_Color
                                                             : benchmark::ConsoleReporter::OO_None);
  }
  // JSON output must stay one document, so the ratios go to the error stream.
  TRatioReporter reporter(std::move(inner), json ? std::cerr : std::cout);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
