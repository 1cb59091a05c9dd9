/*
 * Pictures are enlarged one source row at a time, ZoomRow filling the whole band of rows that a
 * source row becomes, while DesignCoordinate maps the other way.
 */
#include "qt/pixel_zoom.h"

#include <algorithm>
#include <cmath>

namespace vrell {

int DesignCoordinate(double screen, int zoom) {
  // At zoom 2, -1 becomes -0.5 and floors to -1; a plain cast would give 0.
  return static_cast<int>(std::floor(screen / zoom));
}

QImage ZoomImage(const QImage& image, int zoom) {
  if (zoom == 1) return image;
  // In this format a pixel is exactly one QRgb, which the casts below rely on.
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QImage zoomed(source.width() * zoom, source.height() * zoom, QImage::Format_RGB32);
  const std::size_t stride = static_cast<std::size_t>(zoomed.bytesPerLine()) / sizeof(QRgb);
  for (int y = 0; y < source.height(); ++y)
    ZoomRow(reinterpret_cast<const QRgb*>(source.constScanLine(y)), source.width(), zoom,
            reinterpret_cast<QRgb*>(zoomed.scanLine(y * zoom)), stride);
  return zoomed;
}

void ZoomRow(const QRgb* in, int width, int zoom, QRgb* out, std::size_t stride) {
  QRgb* next = out;
  for (int x = 0; x < width; ++x)
    next = std::fill_n(next, zoom, in[x]);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(zoom);
  for (int k = 1; k < zoom; ++k)
    std::copy_n(out, count, out + static_cast<std::size_t>(k) * stride);
}

}  // namespace vrell
