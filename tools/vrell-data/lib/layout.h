#pragma once
// Layout files: small declarative descriptions of interface graphics, each
// image a list of drawing steps in palette indices (fills, rectangles,
// bevels, SVG pieces, lettering in the pixel font). One file may describe
// several images. The format is described at the top of assets/ui/*.layout.

#include <string>
#include <vector>

#include "palette.h"
#include "pixel_font.h"
#include "raster.h"

namespace vrell::pipeline {

// One image of the library: its name, pixels and see-through index (-1 for
// none).
struct TNamedImage {
  std::string Name;
  TRaster Pixels;
  int Transparent = -1;
};

// Runs every step of the layout file; SVG files are found beside it. Throws
// TPipelineError with the file and line of a step that cannot be done.
std::vector<TNamedImage> RunLayoutFile(const std::string& fileName, const TPalette& palette,
                                       const TPixelFont& font);

}  // namespace vrell::pipeline
