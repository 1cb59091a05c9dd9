#pragma once
// Whole-picture helpers for image tests: reading a surface out as pixels,
// filling one from pixels, a blank surface that owns its image, and a
// comparison that names the first differing pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image/image_data.h"
#include "image/kp8_image.h"
#include "image/kp8_writer.h"

namespace vrell::testing {

// The surface's pixels, top row first.
TPixelImage ReadPixels(TKP8ImageData& surface);
// Writes every pixel of Pixels (same size) into the surface, bypassing clip
// and damage.
void WritePixels(TKP8ImageData& surface, const TPixelImage& pixels);

// Success when both have the same size and pixels; otherwise the message
// names the size difference or the first differing pixel (row by row from the
// top) with both values.
::testing::AssertionResult SameImage(const TPixelImage& expected, const TPixelImage& actual);

// A blank image of the given size with its surface, for drawing tests.
class TTestSurface {
 public:
  TTestSurface(std::uint16_t width, std::uint16_t height, std::uint8_t fill = 0);
  ~TTestSurface();
  TTestSurface(const TTestSurface&) = delete;
  TTestSurface& operator=(const TTestSurface&) = delete;

  TKP8ImageData& operator*() { return *Surface; }
  TKP8ImageData* operator->() { return Surface.get(); }

  TKP8Image Image;
  TPBMInfo Info = TPBMInfo::MakeDefault();
  std::unique_ptr<TKP8ImageData> Surface;
};

// Pixels of a given size, every one Value.
TPixelImage UniformPixels(std::uint16_t width, std::uint16_t height, std::uint8_t value);
// Pixels drawn row by row from text: one character per pixel, '.' is 0, '#'
// is 1, digits and letters stand for themselves minus '0'.
TPixelImage PixelsFromText(const std::vector<std::string>& rows);

}  // namespace vrell::testing
