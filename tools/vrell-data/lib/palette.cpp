#include "palette.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "raster.h"

namespace vrell::pipeline {

std::string FormatRgb(TRgb color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.R, color.G, color.B);
  return text;
}

TPalette TPalette::Load(const std::string& fileName) {
  std::ifstream in(fileName);
  if (!in) throw TPipelineError(fileName + ": cannot be read");
  std::string line;
  if (!std::getline(in, line) || line.rfind("GIMP Palette", 0) != 0)
    throw TPipelineError(fileName + ": not a GIMP palette");
  TPalette palette;
  int count = 0, lineNo = 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#' || line.rfind("Name:", 0) == 0 ||
        line.rfind("Columns:", 0) == 0)
      continue;
    std::istringstream fields(line);
    int r, g, b;
    if (!(fields >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
      throw TPipelineError(fileName + ":" + std::to_string(lineNo) + ": not a colour");
    if (count == 256) throw TPipelineError(fileName + ": more than 256 colours");
    palette.Colors_[count++] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                static_cast<std::uint8_t>(b)};
  }
  if (count != 256)
    throw TPipelineError(fileName + ": " + std::to_string(count) + " colours, 256 needed");
  return palette;
}

int TPalette::Find(TRgb color, int avoid) const {
  int fallback = -1;
  for (int i = 0; i < 256; ++i) {
    if (i == avoid || Colors_[i] != color) continue;
    if (i >= 10 && i <= 245) return i;
    if (fallback < 0) fallback = i;
  }
  return fallback;
}

}  // namespace vrell::pipeline
