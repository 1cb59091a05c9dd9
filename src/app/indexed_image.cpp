#include "app/indexed_image.h"

#include <algorithm>
#include <cstring>

#include "app/zoom.h"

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

const QImage& TIndexedImage::Image() const {
  if (Image_.isNull()) {
    Image_ = QImage(Width_ * Zoom_, Height_ * Zoom_, QImage::Format_RGB32);
    Image_.fill(Qt::black);
  }
  return Image_;
}

void TIndexedImage::SetZoom(int zoom) {
  if (zoom == Zoom_) return;
  if (!Image_.isNull()) Image_ = ZoomImage(UnzoomImage(Image_, Zoom_), zoom);
  Zoom_ = zoom;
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
  Image();
  const int zoom = Zoom_;
  const std::size_t zoomedBytes =
      static_cast<std::size_t>(colEnd - colStart) * static_cast<std::size_t>(zoom) * sizeof(QRgb);
  int rows = 0;
  for (int row = 0; row < height; ++row) {
    // Destination row DestY + Row shows the bitmap row SourceY + Height - 1 -
    // Row counted from the bottom, which is also its index in memory.
    const int y = destY + row;
    const int bitmapRow = sourceY + height - 1 - row;
    if (y < 0 || y >= Height_ || bitmapRow < 0 || bitmapRow >= source.Height) continue;
    const std::uint8_t* in =
        source.Bits + static_cast<std::ptrdiff_t>(bitmapRow) * stride + sourceX;
    if (zoom == 1) {
      auto* out = reinterpret_cast<QRgb*>(Image_.scanLine(y)) + destX;
      for (int col = colStart; col < colEnd; ++col)
        out[col] = Colors_[in[col]];
    } else {
      // The first screen row of the block is built pixel by pixel, the
      // others are copies of it.
      auto* out = reinterpret_cast<QRgb*>(Image_.scanLine(y * zoom)) + (destX + colStart) * zoom;
      for (int col = colStart; col < colEnd; ++col) {
        const QRgb color = Colors_[in[col]];
        for (int k = 0; k < zoom; ++k)
          *out++ = color;
      }
      const uchar* first = Image_.constScanLine(y * zoom) +
                           static_cast<std::size_t>((destX + colStart) * zoom) * sizeof(QRgb);
      for (int k = 1; k < zoom; ++k)
        std::memcpy(Image_.scanLine(y * zoom + k) +
                        static_cast<std::size_t>((destX + colStart) * zoom) * sizeof(QRgb),
                    first, zoomedBytes);
    }
    LastCopied_ |= QRect((destX + colStart) * zoom, y * zoom, (colEnd - colStart) * zoom, zoom);
    ++rows;
  }
  return rows;
}

}  // namespace vrell
