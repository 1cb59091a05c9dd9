// How soon a sound starts after the click that asks for it: a mouse press is
// posted to a widget whose press plays the fill sound through the game's
// speakers (TQtSound), and the time runs from posting the event to the
// moment Qt reports the sound playing (the audio sink active), the earliest
// point Qt lets a program observe. Each round waits until the
// sound has been stopped again. Prints the median and the largest of the
// rounds in milliseconds; the target is 50 ms.
// Usage: sound_latency [SOUND_FOLDER [ROUNDS]] (run it with a sound server).

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "qt/sound_player.h"

namespace {

class TClickTarget : public QWidget {
 public:
  explicit TClickTarget(vrell::TQtSound& sound) : Sound_(sound) {}

 protected:
  void mousePressEvent(QMouseEvent*) override { Sound_.Play(vrell::TSound::Fill); }

 private:
  vrell::TQtSound& Sound_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sounds");
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  vrell::TQtSound sound(folder, {});
  sound.Load();
  vrell::TClipPlayer* effect = sound.Effect(vrell::TSound::Fill);
  if (effect == nullptr) {
    std::puts("no sound device or no clip: nothing to measure");
    return 0;
  }
  TClickTarget target(sound);
  QElapsedTimer clock;
  std::vector<double> latencies;
  const auto click = [&] {
    clock.start();
    const QPointF at(5, 5);
    QCoreApplication::postEvent(
        &target, new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier));
  };
  QObject::connect(effect, &vrell::TClipPlayer::playingChanged, &app, [&] {
    if (!effect->IsPlaying()) return;
    latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    effect->Stop();
    if (static_cast<int>(latencies.size()) >= rounds) {
      QCoreApplication::quit();
    } else {
      QTimer::singleShot(20, &app, click);
    }
  });
  // The clips are read by Load.
  click();
  QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(1); });
  const int result = QApplication::exec();
  if (latencies.empty()) {
    std::puts("the sound never started");
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  std::printf(
      "click to sound playing: median %.2f ms, largest %.2f ms over %zu rounds (target 50 ms)\n",
      latencies[latencies.size() / 2], latencies.back(), latencies.size());
  return result;
}
