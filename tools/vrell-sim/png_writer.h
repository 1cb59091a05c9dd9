#pragma once
// A minimal PNG writer for screenshots: 8-bit RGB, stored (uncompressed)
// deflate blocks, so its output depends on the pixels alone.

#include <cstdint>
#include <string>
#include <vector>

namespace vrell::sim {

// Rgb holds Width x Height pixels, top row first, three bytes each. Throws
// StreamError when the file cannot be written.
void WritePng(const std::string& fileName, int width, int height,
              const std::vector<std::uint8_t>& rgb);

}  // namespace vrell::sim
