/*
 * Chooses a seed point for each region of an item's drawing and packs the seeds of all items into
 * one file of fixed size. BuildItemMap labels the regions; for an object it also labels the
 * half-size drawing, checks that both are closed and pairs each full-size region with a half-size
 * one before it looks for the deepest usable pixel. Art that breaks a rule throws, while a
 * half-size region left without a partner only gives a warning. EncodeMapFile takes the maps in
 * any order but needs one for each item.
 */
#include "picture_map.h"

#include <algorithm>
#include <map>
#include <string>

#include "palette.h"
#include "regions.h"

namespace vrell::pipeline {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a chain of
// operator+ that starts from a literal in optimised builds.
std::string At(int x, int y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ")";
  return text;
}

// Messages count regions from 1, the code from 0.
std::string RegionName(const TRegionMap& map, int region) {
  const TRegion& r = map.Regions[region];
  std::string text = "region ";
  text += std::to_string(region + 1);
  text += " at ";
  text += At(r.FirstX, r.FirstY);
  return text;
}

// An object's regions must be closed by outline on every side: a region that
// reaches the see-through area or the rectangle's edge would spill its fills
// into whatever lies next to the object in the color chart.
void CheckClosed(const TRaster& raster, const TRegionMap& map, const std::string& where) {
  for (int y = 0; y < raster.Height; ++y) {
    for (int x = 0; x < raster.Width; ++x) {
      const int label = map.LabelAt(x, y);
      if (label < 0) continue;
      const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : neighbours) {
        // Must come before the pixel is read, as a neighbour may lie outside the raster.
        if (!raster.Contains(n[0], n[1]))
          throw TPipelineError(where + ": " + RegionName(map, label) +
                               " touches the edge of its rectangle at " + At(x, y));
        if (raster.At(n[0], n[1]) == kBlankBackground)
          throw TPipelineError(where + ": " + RegionName(map, label) +
                               " touches the see-through area at " + At(n[0], n[1]) +
                               "; close it with outline");
      }
    }
  }
}

}  // namespace

TItemMap BuildItemMap(const TItemArt& art) {
  const std::string where = art.Name + " (item " + std::to_string(art.Item) + ")";
  const bool object = !IsBackground(art.Item);
  const std::uint8_t blank = BlankColor(art.Item);
  const TRegionMap full = LabelRegions(art.Full, blank);
  const int count = static_cast<int>(full.Regions.size());
  if (count == 0) throw TPipelineError(where + ": has no region to paint");
  if (count > 255)
    throw TPipelineError(where + ": " + std::to_string(count) + " regions, at most 255");

  TRegionMap half;
  // The half-size region of each full-size region. For a background it stays at -1 and half stays
  // empty, so the steps below that use them do nothing.
  std::vector<int> match(count, -1);
  if (object) {
    const std::string halfWhere = where + ", half size";
    half = LabelRegions(art.Half, blank);
    CheckClosed(art.Full, full, where);
    CheckClosed(art.Half, half, halfWhere);
    // The half-size region a full-size region becomes is the one most of its
    // halved pixels fall into.
    std::vector<std::map<int, int>> overlaps(count);
    for (int y = 0; y < full.Height; ++y) {
      for (int x = 0; x < full.Width; ++x) {
        // Four full-size pixels share one halved pixel: (6, 4), (7, 4), (6, 5) and (7, 5) all fall
        // on (3, 2).
        const int r = full.LabelAt(x, y), h = half.LabelAt(x / 2, y / 2);
        if (r >= 0 && h >= 0) ++overlaps[r][h];
      }
    }
    for (int r = 0; r < count; ++r) {
      int best = -1, bestCount = 0;
      // Labels come in ascending order and the comparison is strict, so the lower label wins a
      // tie.
      for (const auto& [h, n] : overlaps[r])
        if (n > bestCount) best = h, bestCount = n;
      if (best < 0)
        throw TPipelineError(where + ": " + RegionName(full, r) + " vanishes at half size");
      // Two regions with the same partner would be filled together at half size, so the pairing
      // must be one to one.
      for (int other = 0; other < r; ++other)
        if (match[other] == best)
          throw TPipelineError(where + ": " + RegionName(full, other) + " and " +
                               RegionName(full, r) + " merge at half size, in " +
                               RegionName(half, best) + " of the half-size drawing");
      match[r] = best;
    }
  }

  // Each seed goes as deep into its region as it can, at both sizes, so that
  // it stays clear of the outlines whatever way the object is shown.
  const std::vector<int> fullDepth = DepthInRegion(full);
  const std::vector<int> halfDepth = object ? DepthInRegion(half) : std::vector<int>{};
  TItemMap result{art.Item, std::vector<TSeed>(count), {}};
  for (int h = 0; h < static_cast<int>(half.Regions.size()); ++h)
    if (std::find(match.begin(), match.end(), h) == match.end())
      result.Warnings.push_back(where + ": " + RegionName(half, h) +
                                " of the half-size drawing matches no full-size region and "
                                "stays blank when the object is halved");
  std::vector<int> bestScore(count, -1), bestDepth(count, -1);
  for (int y = 0; y < full.Height; ++y) {
    for (int x = 0; x < full.Width; ++x) {
      const int r = full.LabelAt(x, y);
      if (r < 0) continue;
      const int depth = fullDepth[y * full.Width + x];
      int score = depth;
      if (object) {
        // From such a pixel the halved seed would miss the region's partner. The partner was
        // chosen for having overlap, so at least one pixel of each region passes.
        if (half.LabelAt(x / 2, y / 2) != match[r]) continue;
        // Half-size depth is doubled to compare in full-size pixels, and the shallower size
        // decides: depths 5 and 2 score min(5, 4) = 4.
        score = std::min(depth, 2 * halfDepth[(y / 2) * half.Width + x / 2]);
      }
      // Equal scores go to the greater full-size depth, and after that to the first pixel in
      // reading order.
      if (score > bestScore[r] || (score == bestScore[r] && depth > bestDepth[r])) {
        bestScore[r] = score;
        bestDepth[r] = depth;
        result.Seeds[r] = {x, y, blank};
      }
    }
  }
  return result;
}

std::vector<std::uint8_t> EncodeMapFile(const std::vector<TItemMap>& items) {
  int regions = 0;
  for (const TItemMap& item : items)
    regions += static_cast<int>(item.Seeds.size());
  if (regions > kMaxRegionsInMap)
    throw TPipelineError("the picture map holds at most " + std::to_string(kMaxRegionsInMap) +
                         " regions over all items; the art has " + std::to_string(regions));
  std::vector<std::uint8_t> file(kMapFileBytes, 0);
  // Writes the low byte first: 300 becomes 0x2c, 0x01.
  auto put16 = [&](std::size_t at, int value) {
    file[at] = static_cast<std::uint8_t>(value & 0xff);
    file[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
  };
  std::vector<const TItemMap*> byItem(kItemCount, nullptr);
  // at() throws for an item number out of range; if an item comes twice, the later map is used.
  for (const TItemMap& item : items)
    byItem.at(item.Item) = &item;
  int cell = 0;
  for (int i = 0; i < kItemCount; ++i) {
    if (byItem[i] == nullptr) throw TPipelineError("item " + std::to_string(i) + " has no map");
    const std::size_t offsetAt = static_cast<std::size_t>(i) * 4;
    // Offsets count cells, not bytes. If item 0 has 4 seeds, its header and seeds fill cells 0 to
    // 4 and item 1 gets offset 5, which is byte 160 + 5 * 5 = 185.
    put16(offsetAt, cell);  // the upper half of the 32-bit offset stays 0
    std::size_t at = kMapOffsetBytes + static_cast<std::size_t>(cell) * 5;
    // A header cell has the size of a seed cell: two bytes left 0, the number of seeds, then the
    // item number where a seed has its colour.
    put16(at + 2, static_cast<int>(byItem[i]->Seeds.size()));
    file[at + 4] = static_cast<std::uint8_t>(i);
    for (const TSeed& seed : byItem[i]->Seeds) {
      at += 5;
      put16(at, seed.X);
      put16(at + 2, seed.Y);
      file[at + 4] = seed.Color;
    }
    cell += 1 + static_cast<int>(byItem[i]->Seeds.size());
  }
  return file;
}

}  // namespace vrell::pipeline
