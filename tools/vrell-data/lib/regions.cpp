/*
 * Splits the blank pixels of a picture into connected regions and works on the result.
 * LabelRegions flood-fills each region and gives the map that the other two rely on: RemoveSpecks
 * makes its own to find the small regions, and DepthInRegion takes one from the caller and walks
 * inwards from the region borders. A map describes the picture as it was when labelled, so it is
 * out of date once RemoveSpecks has recoloured anything.
 */
#include "regions.h"

#include <algorithm>
#include <deque>

namespace vrell::pipeline {

TRegionMap LabelRegions(const TRaster& raster, std::uint8_t blank) {
  TRegionMap map{raster.Width,
                 raster.Height,
                 std::vector<int>(static_cast<std::size_t>(raster.Width) * raster.Height, -1),
                 {}};
  std::vector<int> stack;
  for (int y = 0; y < raster.Height; ++y) {
    for (int x = 0; x < raster.Width; ++x) {
      const int start = y * raster.Width + x;
      if (raster.Pixels[start] != blank || map.Label[start] >= 0) continue;
      const int label = static_cast<int>(map.Regions.size());
      TRegion region{0, x, y};
      // A pixel is labelled when it is pushed, not when it is popped. Otherwise two neighbours
      // could both push it and Area would count it twice.
      map.Label[start] = label;
      stack.assign(1, start);
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++region.Area;
        const int px = at % raster.Width, py = at / raster.Width;
        const int neighbours[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : neighbours) {
          // The test has to be on x and y: for px = 0 the left neighbour's index would be the last
          // pixel of the row above.
          if (!raster.Contains(n[0], n[1])) continue;
          const int next = n[1] * raster.Width + n[0];
          if (raster.Pixels[next] != blank || map.Label[next] >= 0) continue;
          map.Label[next] = label;
          stack.push_back(next);
        }
      }
      map.Regions.push_back(region);
    }
  }
  return map;
}

int RemoveSpecks(TRaster& raster, std::uint8_t blank, std::uint8_t outline, int minArea) {
  const TRegionMap map = LabelRegions(raster, blank);
  int removed = 0;
  std::vector<bool> speck(map.Regions.size());
  for (std::size_t r = 0; r < map.Regions.size(); ++r) {
    // A region of exactly minArea pixels stays.
    speck[r] = map.Regions[r].Area < minArea;
    removed += speck[r] ? 1 : 0;
  }
  for (std::size_t i = 0; i < raster.Pixels.size(); ++i)
    if (map.Label[i] >= 0 && speck[map.Label[i]]) raster.Pixels[i] = outline;
  return removed;
}

// A breadth-first walk from all border pixels at once, so the first visit to a pixel gives its
// shortest distance. In a 5 x 5 square region the outer ring gets 1, the next ring 2 and the
// centre 3.
std::vector<int> DepthInRegion(const TRegionMap& regions) {
  const int w = regions.Width, h = regions.Height;
  std::vector<int> depth(regions.Label.size(), 0);
  std::deque<int> queue;
  // Seeds of the walk: region pixels next to anything that is not their region.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // LabelAt gives -1 beyond the picture, so the picture's edge counts as a border below
      // without a check of its own.
      const int label = regions.LabelAt(x, y);
      if (label < 0) continue;
      bool border = false;
      for (int dy = -1; dy <= 1 && !border; ++dy)
        for (int dx = -1; dx <= 1 && !border; ++dx)
          border = regions.LabelAt(x + dx, y + dy) != label;
      if (border) {
        depth[y * w + x] = 1;
        queue.push_back(y * w + x);
      }
    }
  }
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    const int x = at % w, y = at / w;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        // The walk need not compare labels: a pixel that touches another region, even diagonally,
        // is a seed with depth 1 already, so no step crosses from one region into the next.
        if (regions.LabelAt(nx, ny) < 0) continue;
        const int next = ny * w + nx;
        if (depth[next] != 0) continue;
        depth[next] = depth[at] + 1;
        queue.push_back(next);
      }
    }
  }
  return depth;
}

}  // namespace vrell::pipeline
