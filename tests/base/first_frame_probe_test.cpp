#include "base/first_frame_probe.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vrell {
namespace {

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What the benchmark's launch timer reads: the stages as lines timed on its
// own clock, the peak memory at the frame, then the frame's byte, then the
// end of the pipe; nothing after.
// The variables are read once per process, so this is the one test that sets them.
TEST(FirstFrameProbe, WritesStagesOnTheMonotonicClockThenTheFrameAndCloses) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_EQ(setenv("VRELL_FIRST_FRAME_FD", std::to_string(pipeEnds[1]).c_str(), 1), 0);
  ASSERT_EQ(setenv("VRELL_START_STAGES", "1", 1), 0);
  const double before = MonotonicMs();
  MarkStartStage("settings");
  const double after = MonotonicMs();
  ReportFirstFrame();
  MarkStartStage("late");
  ReportFirstFrame();

  std::string text;
  char bytes[256];
  ssize_t count = 0;
  while ((count = read(pipeEnds[0], bytes, sizeof bytes)) > 0)
    text.append(bytes, static_cast<std::size_t>(count));
  close(pipeEnds[0]);
  EXPECT_FALSE(FirstFrameWanted());

  ASSERT_EQ(text.rfind("@settings=", 0), 0u) << text;
  const double at = std::atof(text.c_str() + 10);
  EXPECT_GE(at, before - 0.001);
  EXPECT_LE(at, after + 0.001);
  const std::size_t paint = text.find("\n@first_paint=");
  ASSERT_NE(paint, std::string::npos) << text;
  const std::size_t peak = text.find("\n@frame_rss_kb=", paint + 1);
  ASSERT_NE(peak, std::string::npos) << text;
  EXPECT_GT(std::atol(text.c_str() + peak + 15), 0) << text;
  EXPECT_EQ(text.find('\n', peak + 1), text.size() - 2) << text;
  EXPECT_EQ(text.back(), 'F') << text;
}

}  // namespace
}  // namespace vrell
#endif
