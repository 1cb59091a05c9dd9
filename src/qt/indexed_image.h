#pragma once
// A true-colour image that takes palette-indexed pixels: each copied piece is
// turned into colours through the palette selected at the time of the copy,
// so later palette changes never alter pixels already shown. The pixels are
// always the last copied ones; a widget shows them without asking the game.
// It holds the pixels at their own size whatever the zoom Z: a widget draws
// every pixel as a Z x Z block when it paints (a zoomed copy of a whole
// view at zoom 4 would be 10 MB), and positions given to it are in unzoomed
// pixels.

#include <QImage>
#include <QRect>
#include <array>

#include "platform/palette_device.h"

class QPainter;
class QRegion;

namespace vrell {

class TIndexedImage : public IPaletteDevice {
 public:
  TIndexedImage(int width, int height, int zoom = 1);

  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override;
  int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                  const TIndexedBitmap& source) override;

  // The pixels at their own size. They start black and are made on first
  // use.
  const QImage& Pixels() const;
  // The pixels zoomed, made when asked for and kept until they change.
  const QImage& Image() const;
  // The part of the zoomed image the last copy changed (empty when it
  // changed none).
  QRect LastCopied() const { return LastCopied_; }

  int Zoom() const { return Zoom_; }
  // Shows the same pixels at another zoom.
  void SetZoom(int zoom);

 private:
  mutable QImage Pixels_;
  mutable QImage Zoomed_;
  int Width_;
  int Height_;
  int Zoom_;
  const TPlatformPalette* Selected_ = nullptr;
  std::array<QRgb, 256> Colors_{};
  QRect LastCopied_;
};

// Paints the pixels of Image under Region (in zoomed pixels) as Zoom x Zoom
// blocks, never smoothed: whole blocks, which the painter's clip cuts to the
// region. Each game pixel becomes a whole square of screen pixels as long as
// the painter's scale is a whole number.
void PaintZoomed(QPainter& painter, const TIndexedImage& image, const QRegion& region);

}  // namespace vrell
