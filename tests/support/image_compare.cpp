/*
 * Moves whole pictures between surfaces and plain pixel arrays, compares them, and builds small
 * ones from a single value or from text. TTestSurface ties a surface to the image that made it,
 * and fills it through the same helpers.
 */
#include "support/image_compare.h"

#include <cstring>
#include <sstream>

namespace vrell::testing {

TPixelImage ReadPixels(TKP8ImageData& surface) {
  return {surface.Width, surface.Height, PixelsOf(surface)};
}

void WritePixels(TKP8ImageData& surface, const TPixelImage& pixels) {
  for (std::int32_t y = 0; y < surface.Height; ++y) {
    // Copied row by row, since only StartLine knows where a surface row begins.
    std::memcpy(surface.StartLine(0, y), pixels.Pixels.data() + std::size_t(y) * pixels.Width,
                surface.Width);
  }
}

::testing::AssertionResult SameImage(const TPixelImage& expected, const TPixelImage& actual) {
  if (expected.Width != actual.Width || expected.Height != actual.Height) {
    return ::testing::AssertionFailure()
           << "size differs: expected " << expected.Width << " x " << expected.Height << ", got "
           << actual.Width << " x " << actual.Height;
  }
  for (std::size_t i = 0; i < expected.Pixels.size(); ++i) {
    if (expected.Pixels[i] != actual.Pixels[i]) {
      // The index runs row by row: at width 10, index 23 is the pixel (3, 2).
      return ::testing::AssertionFailure()
             << "first difference at (" << i % expected.Width << ", " << i / expected.Width
             << "): expected " << int(expected.Pixels[i]) << ", got " << int(actual.Pixels[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

TTestSurface::TTestSurface(std::uint16_t width, std::uint16_t height, std::uint8_t fill) {
  // Build takes the height before the width, the reverse of this constructor.
  Image.Build("test", height, width);
  Surface = Image.MakeImageData(&Info);
  if (!Surface) throw std::runtime_error("TTestSurface: no surface");
  if (width > 0 && height > 0) WritePixels(*Surface, UniformPixels(width, height, fill));
}

TTestSurface::~TTestSurface() {
  // The surface goes back while Image still exists; members are destroyed only after this body.
  Image.ReleaseImageData(std::move(Surface));
}

TPixelImage UniformPixels(std::uint16_t width, std::uint16_t height, std::uint8_t value) {
  return {width, height, std::vector<std::uint8_t>(std::size_t{width} * height, value)};
}

TPixelImage PixelsFromText(const std::vector<std::string>& rows) {
  // The first row sets the width, so all rows must be equally long.
  TPixelImage image{static_cast<std::uint16_t>(rows.empty() ? 0 : rows[0].size()),
                    static_cast<std::uint16_t>(rows.size()),
                    {}};
  for (const std::string& row : rows) {
    for (char c : row) {
      image.Pixels.push_back(c == '.' ? 0 : c == '#' ? 1 : static_cast<std::uint8_t>(c - '0'));
    }
  }
  return image;
}

}  // namespace vrell::testing
