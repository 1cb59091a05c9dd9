// vrell-soak --home DIR --install DIR [--seed N] [--events N]
//            [--render-every N] [--scenario FILE]
//
// Plays a long random scenario on the real game through the headless
// driver, checking the game's invariants after every event, then saves,
// restarts and compares (see soak.h). Prints what it did, how fast, and the
// process's memory as the run goes; exits 1 when the soak fails. INSTALL
// should be an empty folder: the saved games go there.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "base/text.h"
#include "soak.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "vrell-soak: " << problem << "\n"
            << "usage: vrell-soak --home DIR --install DIR [--seed N] [--events N]"
               " [--render-every N] [--scenario FILE]\n";
  return 2;
}

std::string AsFolder(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Resident memory in kilobytes, from the kernel's view of this process.
long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

}  // namespace

int main(int argc, char** argv) {
  vrell::soak::TSoakOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage("missing value after " + arg);
    const std::string value = argv[++i];
    std::int32_t number = 0;
    const bool isNumber = vrell::ParseInteger(value, number) == 0 && number >= 0;
    if (arg == "--home") {
      options.Home = AsFolder(value);
    } else if (arg == "--install") {
      options.Install = AsFolder(value);
    } else if (arg == "--scenario") {
      options.ScenarioFile = value;
    } else if (arg == "--seed" && isNumber) {
      options.Seed = static_cast<std::uint32_t>(number);
    } else if (arg == "--events" && isNumber) {
      options.Events = number;
    } else if (arg == "--render-every" && isNumber) {
      options.RenderCheckEvery = number;
    } else {
      return Usage("bad argument: " + arg + " " + value);
    }
  }
  if (options.Home.empty() || options.Install.empty()) return Usage("missing argument");

  // Memory stays flat when nothing is kept that should have gone: the
  // resident size at each tenth of the run shows it.
  options.ProgressEvery = options.Events >= 10 ? options.Events / 10 : 0;
  options.Progress = [](std::int64_t events) {
    std::printf("after %lld events: %ld kB resident\n", static_cast<long long>(events),
                ResidentKilobytes());
    std::fflush(stdout);
  };
  const long memoryBefore = ResidentKilobytes();
  const auto start = std::chrono::steady_clock::now();
  const vrell::soak::TSoakReport report = vrell::soak::RunSoak(options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf(
      "seed %u: %lld events (%lld driver lines, %lld questions answered, %lld rendering "
      "checks) in %.1f s, %.0f events/s\n",
      options.Seed, static_cast<long long>(report.Events), static_cast<long long>(report.Lines),
      static_cast<long long>(report.Questions), static_cast<long long>(report.RenderChecks),
      seconds, seconds > 0 ? static_cast<double>(report.Events) / seconds : 0.0);
  for (const auto& [kind, count] : report.Kinds)
    std::printf("  %-22s %lld\n", kind.c_str(), static_cast<long long>(count));
  std::printf("resident memory: %ld kB before, %ld kB after\n", memoryBefore, ResidentKilobytes());
  if (!report.Passed) {
    std::printf("FAILED: %s\n", report.Failure.c_str());
    return 1;
  }
  std::printf(
      "saved game %zu bytes (room records %zu) written back the same after the restart; "
      "screen and thumbnails the same\n",
      report.SavedGameBytes, report.RoomRecordBytes);
  return 0;
}
