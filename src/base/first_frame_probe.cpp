#include "base/first_frame_probe.h"

#include <cstdlib>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace vrell {

namespace {

int ProbeDescriptor() {
  static const int fd = [] {
    const char* text = std::getenv("VRELL_FIRST_FRAME_FD");
    return text && *text ? std::atoi(text) : -1;
  }();
  return fd;
}

bool Reported = false;

}  // namespace

bool FirstFrameWanted() {
  return ProbeDescriptor() >= 0 && !Reported;
}

void ReportFirstFrame() {
  if (!FirstFrameWanted()) return;
  Reported = true;
#ifndef _WIN32
  const char byte = 'F';
  [[maybe_unused]] const auto written = ::write(ProbeDescriptor(), &byte, 1);
  ::close(ProbeDescriptor());
#endif
}

}  // namespace vrell
