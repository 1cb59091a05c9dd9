#pragma once
// Turns the requests to end that the system sends a running program (SIGTERM
// at logout or shutdown, SIGINT, SIGHUP) into an ordinary close of the main
// window, so the pictures are saved as on any other close.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace vrell {

class TTerminationWatch : public QObject {
  Q_OBJECT

 public:
  TTerminationWatch();
  ~TTerminationWatch() override;

 signals:
  void terminationRequested();

 private:
  std::unique_ptr<QSocketNotifier> Notifier_;
};

}  // namespace vrell
