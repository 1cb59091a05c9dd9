/*
 * Gates a few small writes to an inherited descriptor behind two environment variables. Stage
 * lines go out until ReportFirstFrame sends the final byte, closes the descriptor and sets the
 * flag that silences both functions. On Windows only that flag changes.
 */
#include "base/first_frame_probe.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <time.h>
#include <unistd.h>
#endif

namespace vrell {

namespace {

int ProbeDescriptor() {
  // Read once and kept, so a later change of the environment has no effect.
  static const int fd = [] {
    const char* text = std::getenv("VRELL_FIRST_FRAME_FD");
    return text && *text ? std::atoi(text) : -1;
  }();
  return fd;
}

bool StagesWanted() {
  static const bool wanted = [] {
    const char* text = std::getenv("VRELL_START_STAGES");
    return text && *text && *text != '0';
  }();
  return wanted;
}

bool Reported = false;

}  // namespace

bool FirstFrameWanted() {
  return ProbeDescriptor() >= 0 && !Reported;
}

void MarkStartStage([[maybe_unused]] const char* name) {
  if (!FirstFrameWanted() || !StagesWanted()) return;
#ifndef _WIN32
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[96];
  // Seconds and nanoseconds are joined into milliseconds: 12 s and 345678900 ns print as
  // 12345.679.
  const int length = std::snprintf(
      line, sizeof line, "@%s=%.3f\n", name,
      static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6);
  // snprintf returns the length it needed, so a line that did not fit is dropped whole rather than
  // sent cut off.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof line) return;
  [[maybe_unused]] const auto written =
      ::write(ProbeDescriptor(), line, static_cast<std::size_t>(length));
#endif
}

void ReportFirstFrame() {
  if (!FirstFrameWanted()) return;
  // Has to run before Reported is set, since MarkStartStage writes nothing afterwards.
  MarkStartStage("first_paint");
#ifndef _WIN32
  // The peak memory at this moment, read here: what the program does next
  // (loading its speakers) would otherwise race the benchmark's own reading.
  if (StagesWanted()) {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
      char line[128];
      while (std::fgets(line, sizeof line, status)) {
        long kb = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
          char report[48];
          const int length = std::snprintf(report, sizeof report, "@frame_rss_kb=%ld\n", kb);
          if (length > 0 && static_cast<std::size_t>(length) < sizeof report) {
            [[maybe_unused]] const auto written =
                ::write(ProbeDescriptor(), report, static_cast<std::size_t>(length));
          }
          break;
        }
      }
      std::fclose(status);
    }
  }
#endif
  // From here on nothing may write to the descriptor: once closed, its number can be given to
  // another file.
  Reported = true;
#ifndef _WIN32
  const char byte = 'F';
  [[maybe_unused]] const auto written = ::write(ProbeDescriptor(), &byte, 1);
  ::close(ProbeDescriptor());
#endif
}

}  // namespace vrell
