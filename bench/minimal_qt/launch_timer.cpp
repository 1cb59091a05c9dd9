// launch_timer SECONDS PROGRAM [ARGS...]
//
// Starts PROGRAM with VRELL_FIRST_FRAME_FD set to a pipe, and prints
//   first_frame_ms=<ms from just before the start to the byte on the pipe>
//   peak_rss_kb=<the program's peak resident memory after SECONDS>
// then ends the program with SIGTERM. first_frame_ms is -1 when no byte came.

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
    execv(argv[2], argv + 2);
    _exit(127);
  }
  close(probe[1]);
  double firstFrame = -1;
  pollfd wait{probe[0], POLLIN, 0};
  const double deadline = start + seconds * 1000.0;
  while (NowMs() < deadline) {
    const int left = static_cast<int>(deadline - NowMs());
    if (poll(&wait, 1, left > 0 ? left : 0) > 0) {
      char byte;
      if (read(probe[0], &byte, 1) == 1 && firstFrame < 0) firstFrame = NowMs() - start;
      wait.fd = -1;  // one byte is all; sleep out the rest
    }
  }
  const long peak = PeakRssKb(child);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  std::printf("first_frame_ms=%.1f\npeak_rss_kb=%ld\n", firstFrame, peak);
  return 0;
}
