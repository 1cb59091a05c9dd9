// launch_timer SECONDS PROGRAM [ARGS...]
//
// Starts PROGRAM with VRELL_FIRST_FRAME_FD set to a pipe (and
// VRELL_START_STAGES, so the game writes its stages there), and prints
//   first_frame_ms=<ms from just before the start to the byte 'F' on the pipe>
//   stage_<name>_ms=<ms from just before the start to each stage>
//   frame_rss_kb=<the program's peak resident memory when the byte came: as
//                 the program reports it in a line "@frame_rss_kb=<kB>" before
//                 the byte, else as read here>
//   peak_rss_kb=<the program's peak resident memory after SECONDS>
// then ends the program with SIGTERM. first_frame_ms is -1 when no byte came.
// Before the byte a program may write lines "@<name>=<ms>\n", the time it
// reached a stage of its start on CLOCK_MONOTONIC, the clock timed here too.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: launch_timer SECONDS PROGRAM [ARGS...]\n");
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  int probe[2];
  if (pipe(probe) != 0) return 1;
  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    close(probe[0]);
    setenv("VRELL_FIRST_FRAME_FD", std::to_string(probe[1]).c_str(), 1);
    setenv("VRELL_START_STAGES", "1", 1);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  close(probe[1]);
  double firstFrame = -1;
  long framePeak = -1;
  long reportedPeak = -1;
  std::vector<std::pair<std::string, double>> stages;
  std::string line;
  bool inLine = false;
  pollfd wait{probe[0], POLLIN, 0};
  const double deadline = start + seconds * 1000.0;
  while (NowMs() < deadline) {
    const int left = static_cast<int>(deadline - NowMs());
    if (poll(&wait, 1, left > 0 ? left : 0) <= 0 || wait.fd < 0) continue;
    char bytes[512];
    const ssize_t count = read(probe[0], bytes, sizeof bytes);
    const double now = NowMs();
    for (ssize_t i = 0; i < count; ++i) {
      const char byte = bytes[i];
      if (inLine) {
        if (byte != '\n') {
          line += byte;
          continue;
        }
        inLine = false;
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (line.compare(0, equals, "frame_rss_kb") == 0) {
          reportedPeak = std::atol(line.c_str() + equals + 1);
        } else {
          stages.emplace_back(line.substr(0, equals), std::atof(line.c_str() + equals + 1) - start);
        }
      } else if (byte == '@') {
        inLine = true;
        line.clear();
      } else if (byte == 'F' && firstFrame < 0) {
        firstFrame = now - start;
        framePeak = PeakRssKb(child);
      }
    }
    // The frame's byte is the last; sleep out the rest.
    if (count <= 0 || firstFrame >= 0) wait.fd = -1;
  }
  const long peak = PeakRssKb(child);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  std::printf("first_frame_ms=%.1f\n", firstFrame);
  for (const auto& [name, at] : stages)
    std::printf("stage_%s_ms=%.1f\n", name.c_str(), at);
  std::printf("frame_rss_kb=%ld\n", reportedPeak >= 0 ? reportedPeak : framePeak);
  std::printf("peak_rss_kb=%ld\n", peak);
  return 0;
}
