/*
 * Draws on, copies and recolours palette pictures. At does no range check of its own, so clipping
 * happens before it is called: FillRect narrows its bounds once, while Paste and Crop ask Contains
 * for each pixel. FrameRect inherits its clipping by building the outline from four FillRect
 * calls.
 */
#include "raster.h"

#include <algorithm>

namespace vrell::pipeline {

void FillRect(TRaster& raster, int x, int y, int width, int height, std::uint8_t color) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  // With x = -2 and width = 5, columns 0 to 2 are filled. A rectangle wholly outside leaves an
  // empty range, so no pixel is touched.
  const int right = std::min(x + width, raster.Width), bottom = std::min(y + height, raster.Height);
  for (int row = top; row < bottom; ++row)
    for (int col = left; col < right; ++col)
      raster.At(col, row) = color;
}

void FrameRect(TRaster& raster, int x, int y, int width, int height, std::uint8_t color) {
  // Without this, a height of 0 would put the bottom edge on row y - 1, above the rectangle.
  if (width <= 0 || height <= 0) return;
  FillRect(raster, x, y, width, 1, color);
  FillRect(raster, x, y + height - 1, width, 1, color);
  FillRect(raster, x, y, 1, height, color);
  FillRect(raster, x + width - 1, y, 1, height, color);
}

void Paste(TRaster& dest, const TRaster& source, int x, int y, int skipIndex) {
  for (int row = 0; row < source.Height; ++row) {
    for (int col = 0; col < source.Width; ++col) {
      const std::uint8_t value = source.At(col, row);
      // The byte is compared as an int, so the default of -1 matches no pixel and nothing is left
      // out.
      if (value == skipIndex || !dest.Contains(x + col, y + row)) continue;
      dest.At(x + col, y + row) = value;
    }
  }
}

TRaster Crop(const TRaster& source, int x, int y, int width, int height) {
  TRaster result(width, height);
  // Where the rectangle leaves the source, the result keeps the 0 it was filled with.
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if (source.Contains(x + col, y + row)) result.At(col, row) = source.At(x + col, y + row);
  return result;
}

TRaster MirrorLeftRight(const TRaster& source) {
  TRaster result(source.Width, source.Height);
  for (int row = 0; row < source.Height; ++row)
    for (int col = 0; col < source.Width; ++col)
      result.At(source.Width - 1 - col, row) = source.At(col, row);
  return result;
}

void Recolor(TRaster& raster, std::uint8_t from, std::uint8_t to) {
  std::replace(raster.Pixels.begin(), raster.Pixels.end(), from, to);
}

}  // namespace vrell::pipeline
