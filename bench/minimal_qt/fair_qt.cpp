// The work the game's first frame cannot do without, and nothing else: a
// window maximized on the screen, one line of text in the game's face and
// size (Arial, 12 pixels times the zoom), and five palette images of the
// sizes of the title's picture (512 x 320) and the four thumbnails (three of
// 129 x 79, one of 128 x 79), each design pixel drawn as a Z x Z block at the
// whole zoom the game fits to the same screen. Reports its first frame the way
// the game does (VRELL_FIRST_FRAME_FD), so both are timed alike.

#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The game's client area as designed, and its largest zoom.
constexpr int kDesignWidth = 538;
constexpr int kDesignHeight = 433;
constexpr int kLargestZoom = 8;

int FitZoom(QSize area) {
  const int zoom = std::min(area.width() / kDesignWidth, area.height() / kDesignHeight);
  return std::clamp(zoom, 1, kLargestZoom);
}

QImage PaletteImage(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_Indexed8);
  QList<QRgb> colors;
  for (int i = 0; i < 256; ++i)
    colors.append(qRgb(i, 255 - i, (i * 7 + seed) & 255));
  image.setColorTable(colors);
  for (int y = 0; y < height; ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < width; ++x)
      row[x] = static_cast<uchar>((x + y + seed) & 255);
  }
  return image;
}

class TFairWindow : public QWidget {
 public:
  explicit TFairWindow(int zoom) : Zoom_(zoom) {
    // The images at their design places, as the game lays them out.
    Pictures_[0] = {PaletteImage(512, 320, 0), QPoint(12, 7)};
    for (int i = 0; i < 4; ++i)
      Pictures_[i + 1] = {PaletteImage(i == 3 ? 128 : 129, 79, 40 * (i + 1)),
                          QPoint(7 + 131 * i, 346)};
    auto* prompt = new QLabel("Press F1 for instructions", this);
    QFont font("Arial");
    font.setPixelSize(12 * zoom);
    prompt->setFont(font);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignTop);
    prompt->setGeometry(391 * zoom, 329 * zoom, 134 * zoom, 15 * zoom);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.scale(Zoom_, Zoom_);
    for (const auto& [image, at] : Pictures_)
      painter.drawImage(at, image);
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
  struct TPicture {
    QImage Image;
    QPoint At;
  };
  int Zoom_;
  std::array<TPicture, 5> Pictures_;
  bool Reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // The game's scaling on high-density screens: whole numbers only.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  TFairWindow window(FitZoom(area.size()));
  window.move(area.topLeft());
  window.resize(area.size());
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  return QApplication::exec();
}
