// One 512 x 320 palette image in a window of the same size, and nothing else:
// what any Qt 6 Widgets program pays to show its first picture. Reports its
// first frame the way the game does (VRELL_FIRST_FRAME_FD), so both are timed
// alike.

#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class TPictureWindow : public QWidget {
 public:
  TPictureWindow() : Picture_(512, 320, QImage::Format_Indexed8) {
    QList<QRgb> colors;
    for (int i = 0; i < 256; ++i)
      colors.append(qRgb(i, 255 - i, (i * 7) & 255));
    Picture_.setColorTable(colors);
    for (int y = 0; y < Picture_.height(); ++y) {
      uchar* row = Picture_.scanLine(y);
      for (int x = 0; x < Picture_.width(); ++x)
        row[x] = static_cast<uchar>((x + y) & 255);
    }
    setFixedSize(Picture_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawImage(0, 0, Picture_);
    if (!Reported_) {
      Reported_ = true;
      QTimer::singleShot(0, [] {
        if (const char* fd = std::getenv("VRELL_FIRST_FRAME_FD")) {
          const char byte = 'F';
          [[maybe_unused]] auto written = ::write(std::atoi(fd), &byte, 1);
        }
      });
    }
  }

 private:
  QImage Picture_;
  bool Reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TPictureWindow window;
  window.show();
  return QApplication::exec();
}
