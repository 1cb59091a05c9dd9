/*
 * SIGTERM, SIGINT and SIGHUP each put one byte into a socket pair; a notifier on the other end
 * takes it out in the event loop and emits terminationRequested. The constructor makes the pair
 * before it sets the handlers, and the destructor undoes this in reverse order. On Windows no
 * signal is watched.
 */
#include "app/termination.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vrell {

#ifndef _WIN32

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and does the real work.
int SignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(SignalPipe[0], &byte, 1);
}

}  // namespace

TTerminationWatch::TTerminationWatch() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0) return;
  Notifier_ = std::make_unique<QSocketNotifier>(SignalPipe[1], QSocketNotifier::Read);
  connect(Notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    [[maybe_unused]] const auto got = ::read(SignalPipe[1], &byte, 1);
    emit terminationRequested();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted go on after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP})
    sigaction(signal, &action, nullptr);
}

TTerminationWatch::~TTerminationWatch() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  for (int signal : {SIGTERM, SIGINT, SIGHUP})
    sigaction(signal, &action, nullptr);
  // The notifier goes before the descriptor it watches is closed.
  Notifier_.reset();
  for (int& fd : SignalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

#else

TTerminationWatch::TTerminationWatch() = default;
TTerminationWatch::~TTerminationWatch() = default;

#endif

}  // namespace vrell
