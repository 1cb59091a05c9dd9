/*
 * Reads the 256 library colours from a GIMP palette file, passing the reader's runtime errors on
 * as TPipelineError, and finds colours by exact match.
 */
#include "palette.h"

#include <cstdio>
#include <stdexcept>

#include "gpl_palette.h"
#include "raster.h"

namespace vrell::pipeline {

std::string FormatRgb(TRgb color) {
  // Room for '#', six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.R, color.G, color.B);
  return text;
}

TPalette TPalette::Load(const std::string& fileName) {
  TPaletteEntries entries;
  try {
    entries = tools::ReadGimpPalette(fileName);
  } catch (const std::runtime_error& error) {
    throw TPipelineError(error.what());
  }
  TPalette palette;
  for (int i = 0; i < 256; ++i)
    palette.Colors_[i] = {entries[i].Red, entries[i].Green, entries[i].Blue};
  return palette;
}

int TPalette::Find(TRgb color, int avoid) const {
  int fallback = -1;
  for (int i = 0; i < 256; ++i) {
    if (i == avoid || Colors_[i] != color) continue;
    if (i >= 10 && i <= 245) return i;
    // Kept in case nothing inside 10..245 matches: a colour at 3 and 40 gives 40.
    if (fallback < 0) fallback = i;
  }
  return fallback;
}

}  // namespace vrell::pipeline
