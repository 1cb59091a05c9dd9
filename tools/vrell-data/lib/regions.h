#pragma once
// The regions of a coloring item: the 4-connected areas of its blank colour,
// the same areas a flood fill from any of their pixels recolours.

#include <cstdint>
#include <vector>

#include "raster.h"

namespace vrell::pipeline {

struct TRegion {
  int Area = 0;
  int FirstX = 0, FirstY = 0;  // the region's first pixel in reading order
};

// Label[y * Width + x] is the region number of the pixel (0-based, regions
// numbered in the reading order of their first pixels), or -1 when the pixel
// is not of the blank colour.
struct TRegionMap {
  int Width = 0;
  int Height = 0;
  std::vector<int> Label;
  std::vector<TRegion> Regions;

  int LabelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return -1;
    return Label[static_cast<std::size_t>(y) * Width + x];
  }
};

TRegionMap LabelRegions(const TRaster& raster, std::uint8_t blank);

// Regions smaller than MinArea pixels are no regions a child could paint,
// just the wedges left where lines meet: they take the outline colour.
// Returns how many were recoloured.
int RemoveSpecks(TRaster& raster, std::uint8_t blank, std::uint8_t outline, int minArea);

// For every pixel of a region, how many steps (8-neighbourhood) it lies from
// the nearest pixel outside its region or outside the picture; 0 elsewhere.
std::vector<int> DepthInRegion(const TRegionMap& regions);

}  // namespace vrell::pipeline
