#pragma once
// Layout files: small declarative descriptions of interface graphics, each
// image a list of drawing steps in palette indices (fills, rectangles,
// bevels, SVG pieces, lettering in the pixel font). One file may describe
// several images. The format is described at the top of assets/ui/*.layout.

#include <string>
#include <vector>

#include "catalogue.h"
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
  bool Lettered = false;  // holds words that are drawn in each language
};

// The language a layout's words are drawn in: the sources' own (English)
// without a catalogue, else the catalogue's translations of them.
struct TLayoutLanguage {
  std::string Code = "en";
  const TCatalogue* Catalogue = nullptr;
};

// A phrase drawn into an image: its English text, where it is drawn and the
// width of its place in pixels.
struct TLayoutPhrase {
  std::string Text;
  std::string Image;
  std::string Where;  // "title.layout:12"
  int Width = 0;
};

// Runs every step of the layout file; SVG files are found beside it, the
// words are drawn in Language (right to left where it is so written) and
// Phrases, if given, gains every phrase drawn. Throws TPipelineError with the
// file and line of a step that cannot be done, and naming the language, the
// phrase and the overflow in pixels when a phrase does not fit its place.
std::vector<TNamedImage> RunLayoutFile(const std::string& fileName, const TPalette& palette,
                                       const TPixelFont& font, const TLayoutLanguage& language = {},
                                       std::vector<TLayoutPhrase>* phrases = nullptr);

}  // namespace vrell::pipeline
