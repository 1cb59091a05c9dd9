#pragma once
// A true-colour image that takes palette-indexed pixels: each copied piece is
// turned into colours through the palette selected at the time of the copy,
// so later palette changes never alter pixels already shown. The pixels are
// always the last copied ones; a widget shows them without asking the game.

#include <QImage>
#include <QRect>
#include <array>

#include "platform/palette_device.h"

namespace vrell {

class TIndexedImage : public IPaletteDevice {
 public:
  TIndexedImage(int width, int height);

  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override;
  int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                  const TIndexedBitmap& source) override;

  const QImage& Image() const { return Image_; }
  // The part of the image the last copy changed (empty when it changed none).
  QRect LastCopied() const { return LastCopied_; }

 private:
  QImage Image_;
  const TPlatformPalette* Selected_ = nullptr;
  std::array<QRgb, 256> Colors_{};
  QRect LastCopied_;
};

}  // namespace vrell
