#include "qt/indexed_image.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <vector>

#include "qt/pixel_zoom.h"

namespace vrell {

namespace {

// The colours shown while no palette is selected: a grey ramp, so a missing
// palette shows as a picture rather than as black.
std::array<QRgb, 256> GreyRamp() {
  std::array<QRgb, 256> colors{};
  for (int i = 0; i < 256; ++i)
    colors[static_cast<std::size_t>(i)] = qRgb(i, i, i);
  return colors;
}

}  // namespace

TIndexedImage::TIndexedImage(int width, int height, int zoom)
    : Width_(width), Height_(height), Zoom_(zoom), Colors_(GreyRamp()) {}

const QImage& TIndexedImage::Pixels() const {
  if (Pixels_.isNull()) {
    Pixels_ = QImage(Width_, Height_, QImage::Format_RGB32);
    Pixels_.fill(Qt::black);
  }
  return Pixels_;
}

const QImage& TIndexedImage::Image() const {
  if (Zoom_ == 1) return Pixels();
  if (Zoomed_.isNull()) Zoomed_ = ZoomImage(Pixels(), Zoom_);
  return Zoomed_;
}

void TIndexedImage::SetZoom(int zoom) {
  if (zoom == Zoom_) return;
  Zoom_ = zoom;
  Zoomed_ = QImage();
  LastCopied_ = QRect();
}

const TPlatformPalette* TIndexedImage::SelectPalette(const TPlatformPalette* palette) {
  const TPlatformPalette* previous = Selected_;
  Selected_ = palette;
  if (!palette) {
    Colors_ = GreyRamp();
  } else {
    for (std::size_t i = 0; i < 256; ++i) {
      const TPaletteEntry& e = palette->Entries[i];
      Colors_[i] = qRgb(e.Red, e.Green, e.Blue);
    }
  }
  return previous;
}

int TIndexedImage::CopyIndexed(int destX, int destY, int width, int height, int sourceX,
                               int sourceY, const TIndexedBitmap& source) {
  LastCopied_ = QRect();
  if (!source.Bits || width <= 0 || height <= 0) return 0;
  const int stride = (source.Width + 3) & ~3;
  // Clip columns against both the image and the bitmap.
  const int colStart = std::max({0, -destX, -sourceX});
  const int colEnd = std::min({width, Width_ - destX, source.Width - sourceX});
  if (colStart >= colEnd) return 0;
  Pixels();
  Zoomed_ = QImage();
  int rows = 0;
  int top = -1;
  for (int row = 0; row < height; ++row) {
    // Destination row DestY + Row shows the bitmap row SourceY + Height - 1 -
    // Row counted from the bottom, which is also its index in memory.
    const int y = destY + row;
    const int bitmapRow = sourceY + height - 1 - row;
    if (y < 0 || y >= Height_ || bitmapRow < 0 || bitmapRow >= source.Height) continue;
    const std::uint8_t* in =
        source.Bits + static_cast<std::ptrdiff_t>(bitmapRow) * stride + sourceX;
    auto* out = reinterpret_cast<QRgb*>(Pixels_.scanLine(y)) + destX;
    for (int col = colStart; col < colEnd; ++col)
      out[col] = Colors_[in[col]];
    if (top < 0) top = y;
    ++rows;
  }
  // The rows copied are consecutive: those of the bitmap and of the image
  // that exist.
  if (rows > 0) {
    LastCopied_ =
        QRect((destX + colStart) * Zoom_, top * Zoom_, (colEnd - colStart) * Zoom_, rows * Zoom_);
  }
  return rows;
}

void PaintZoomed(QPainter& painter, const TIndexedImage& image, const QRegion& region) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const int zoom = image.Zoom();
  const QImage& pixels = image.Pixels();
  if (zoom == 1) {
    for (const QRect& rect : region)
      painter.drawImage(rect, pixels, rect);
    return;
  }
  // The blocks are made here, a strip of rows at a time, in one buffer kept
  // for every paint (painting happens on one thread): Qt's own scaling of
  // an image costs tens of times this, and a plain copy of the strip to the
  // window is as quick as a copy gets. The buffer never holds more than a
  // strip's bytes, whatever the shapes of the rectangles before.
  constexpr std::size_t kStripBytes = 256 * 1024;
  static std::vector<QRgb> buffer;
  for (const QRect& rect : region) {
    // The game pixels the rectangle touches.
    const QRect source = QRect(QPoint(rect.left() / zoom, rect.top() / zoom),
                               QPoint(rect.right() / zoom, rect.bottom() / zoom))
                             .intersected(pixels.rect());
    if (source.isEmpty()) continue;
    const int width = source.width() * zoom;
    const std::size_t rowPixels = static_cast<std::size_t>(width);
    const std::size_t blockRowBytes = rowPixels * sizeof(QRgb) * static_cast<std::size_t>(zoom);
    const int stripRows =
        std::min(source.height(), std::max(1, static_cast<int>(kStripBytes / blockRowBytes)));
    const std::size_t stripPixels = rowPixels * static_cast<std::size_t>(stripRows * zoom);
    if (buffer.size() < stripPixels) buffer.resize(stripPixels);
    for (int top = source.top(); top <= source.bottom(); top += stripRows) {
      const int count = std::min(stripRows, source.bottom() + 1 - top);
      for (int i = 0; i < count; ++i) {
        ZoomRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(top + i)) + source.left(),
                source.width(), zoom,
                buffer.data() + static_cast<std::size_t>(i * zoom) * rowPixels, rowPixels);
      }
      // A new image over the buffer for each strip: nothing may take it for
      // the one painted before.
      const QImage strip(reinterpret_cast<const uchar*>(buffer.data()), width, count * zoom,
                         static_cast<qsizetype>(rowPixels * sizeof(QRgb)), QImage::Format_RGB32);
      painter.drawImage(QPoint(source.left() * zoom, top * zoom), strip);
    }
  }
}

}  // namespace vrell
