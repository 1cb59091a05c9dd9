#pragma once
// 8-bit palette PNG files whose pixel values are palette indices. The PNG's
// own colour table is written for viewers and ignored when reading: the
// indices are what the game draws with.

#include <cstdint>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "image/kp8_writer.h"
#include "platform/palette_device.h"

namespace vrell::tools {

// The indices of a palette PNG (bit depths 1 to 8). Throws std::runtime_error
// for anything else or a damaged file.
TPixelImage DecodeIndexedPng(const std::uint8_t* data, std::size_t size);
TPixelImage ReadIndexedPng(const std::string& fileName);

// An 8-bit palette PNG at the given zlib level (0 to 9).
std::vector<std::uint8_t> EncodeIndexedPng(const TPixelImage& image, const TPaletteEntries& palette,
                                           int level = 9);
void WriteIndexedPng(const std::string& fileName, const TPixelImage& image,
                     const TPaletteEntries& palette, int level = 9);

// An 8-bit RGB PNG of Width x Height pixels, three bytes each, top row
// first: the screenshots of the headless driver.
std::vector<std::uint8_t> EncodeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb,
                                       int level = 6);
void WriteRgbPng(const std::string& fileName, int width, int height,
                 const std::vector<std::uint8_t>& rgb);

}  // namespace vrell::tools
