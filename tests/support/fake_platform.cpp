/*
 * Device copies are logged and also carried out on an in-memory pixel array, so a test can check
 * both the calls and the resulting picture. Message boxes are recorded together with the answer
 * they were given.
 */
#include "support/fake_platform.h"

namespace vrell::testing {

const TPlatformPalette* TFakeDevice::SelectPalette(const TPlatformPalette* palette) {
  const TPlatformPalette* previous = Selected;
  Selected = palette;
  return previous;
}

int TFakeDevice::CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                             const TIndexedBitmap& source) {
  Copies.push_back({destX, destY, width, height, sourceX, sourceY, source.Width, source.Height});
  // Bitmap rows are padded to a multiple of four bytes: a width of 10 gives a stride of 12.
  const int stride = (source.Width + 3) & ~3;
  for (int row = 0; row < height; ++row) {
    // Destination row destY + row shows bitmap row (counted from the bottom)
    // sourceY + height - 1 - row.
    const int bitmapRow = sourceY + height - 1 - row;
    const int y = destY + row;
    // Parts outside the screen or the bitmap are skipped, yet the full height is still returned.
    if (y < 0 || y >= Height || bitmapRow < 0 || bitmapRow >= source.Height) continue;
    for (int col = 0; col < width; ++col) {
      const int x = destX + col;
      const int sx = sourceX + col;
      if (x < 0 || x >= Width || sx < 0 || sx >= source.Width) continue;
      Pixels[y * Width + x] = source.Bits[bitmapRow * stride + sx];
    }
  }
  return height;
}

TFakeUserInterface::TFakeUserInterface() {
  for (int i = 0; i < 4; ++i)
    Thumbs.emplace_back(kThumbBoxWidth, kThumbBoxHeight);
}

TAnswer TFakeUserInterface::MessageBox(TMessageKind kind, TMessageButtons buttons,
                                       const std::string& text) {
  TAnswer answer = TAnswer::Ok;
  if (buttons == TMessageButtons::YesNo) {
    // Only Yes/No boxes use up a queued answer; others leave the queue untouched.
    answer = TAnswer::No;
    if (!Answers.empty()) {
      answer = Answers.front();
      Answers.pop_front();
    }
  }
  Boxes.push_back({kind, buttons, text, answer});
  return answer;
}

}  // namespace vrell::testing
