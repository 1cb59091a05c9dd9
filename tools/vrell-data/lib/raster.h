#pragma once
// An 8-bit picture of palette indices, top row first, Width bytes a row.
// Pixels always holds exactly Width x Height bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrell::pipeline {

// Everything the pipeline refuses: the message names the file or item, and
// the place, so whoever fixes the source finds it.
class TPipelineError : public std::runtime_error {
 public:
  explicit TPipelineError(const std::string& message) : std::runtime_error(message) {}
};

struct TRaster {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  TRaster() = default;
  TRaster(int width, int height, std::uint8_t fill = 0)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  std::uint8_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  friend bool operator==(const TRaster&, const TRaster&) = default;
};

// Sets the pixels of the rectangle that lie inside the picture.
void FillRect(TRaster& raster, int x, int y, int width, int height, std::uint8_t color);
// A one-pixel outline just inside the rectangle.
void FrameRect(TRaster& raster, int x, int y, int width, int height, std::uint8_t color);
// Copies Source onto Dest with its top-left at (X, Y), clipped to Dest;
// pixels of SkipIndex (when it is 0 to 255) are left out.
void Paste(TRaster& dest, const TRaster& source, int x, int y, int skipIndex = -1);
TRaster Crop(const TRaster& source, int x, int y, int width, int height);
TRaster MirrorLeftRight(const TRaster& source);
// Replaces every pixel of colour From by To.
void Recolor(TRaster& raster, std::uint8_t from, std::uint8_t to);

}  // namespace vrell::pipeline
