#pragma once
// Turns SVG sources into palette pixels. librsvg renders shapes without
// antialiasing when the root element carries shape-rendering="crispEdges",
// so every pixel comes out in exactly one source colour; anything else
// (a half-covered pixel, a colour the palette lacks, a shape past the edge of
// the canvas) is refused with the file, the pixel and what was found there.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "palette.h"
#include "raster.h"

namespace vrell::pipeline {

// Premultiplied ARGB as cairo lays it out, top row first.
struct TSvgPixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Argb;
};

// How to treat shapes that reach past the canvas.
enum class TOverflow {
  Refuse,  // an error naming the first such pixel
  Clip,    // cut away, as for a scene that runs on past the picture's edge
};

// Renders the SVG (a file, or Text named Name) at its own size. Width and
// Height, when not -1, are the size the SVG must declare.
TSvgPixels RenderSvgFile(const std::string& fileName, int width = -1, int height = -1,
                         TOverflow overflow = TOverflow::Refuse);
TSvgPixels RenderSvgText(const std::string& text, const std::string& name, int width = -1,
                         int height = -1, TOverflow overflow = TOverflow::Refuse);

// Coloring items: #000000 becomes the outline (40), #ffffff becomes White,
// uncovered pixels the see-through index 217. Any other colour is refused.
TRaster MapItemColors(const TSvgPixels& pixels, const std::string& name, std::uint8_t white);

// Interface graphics: each colour becomes its palette entry (Palette::Find,
// never the see-through index); Recolor maps chosen source colours to given
// indices first. Uncovered pixels become Transparent; -1 refuses them.
TRaster MapPaletteColors(const TSvgPixels& pixels, const std::string& name, const TPalette& palette,
                         int transparent,
                         const std::map<std::uint32_t, std::uint8_t>& recolor = {});

// Draws the covered pixels of an SVG onto Dest with their top-left at
// (Left, Top), each colour as MapPaletteColors maps it, never as Avoid.
void PasteSvg(TRaster& dest, int left, int top, const TSvgPixels& pixels, const std::string& name,
              const TPalette& palette, int avoid,
              const std::map<std::uint32_t, std::uint8_t>& recolor = {});

}  // namespace vrell::pipeline
