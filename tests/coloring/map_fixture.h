#pragma once
// Builds picture map files in memory: every item gets the regions the test
// gives it (seed x, seed y, color), the rest one region at (0, 0).

#include <cstdint>
#include <map>
#include <vector>

#include "coloring/picture_map.h"

namespace vrell::coloring::testing {

struct TRegionSpec {
  std::int16_t X, Y;
  std::uint8_t Color;
};

using TItemRegions = std::map<int, std::vector<TRegionSpec>>;

// The records are laid out from the last item to the first, so offsets do
// not follow the item order, and the header cell's ItemNo byte holds 0xEE
// whatever the item.
inline std::vector<std::uint8_t> BuildMapFile(const TItemRegions& items) {
  std::vector<std::uint8_t> file(kMapFileBytes, 0);
  auto put16 = [&](std::size_t at, std::int32_t v) {
    file[at] = static_cast<std::uint8_t>(v & 0xFF);
    file[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  std::size_t cell = 0;
  for (int item = kItemCount - 1; item >= 0; --item) {
    std::vector<TRegionSpec> regions{{0, 0, 0}};
    if (auto it = items.find(item); it != items.end()) regions = it->second;
    const std::size_t off = item * 4;
    file[off] = static_cast<std::uint8_t>(cell & 0xFF);
    file[off + 1] = static_cast<std::uint8_t>(cell >> 8);
    std::size_t at = kMapOffsetBytes + cell * kMapCellBytes;
    put16(at + 2, static_cast<std::int32_t>(regions.size()));
    file[at + 4] = 0xEE;
    for (const auto& r : regions) {
      at += kMapCellBytes;
      put16(at, r.X);
      put16(at + 2, r.Y);
      file[at + 4] = r.Color;
    }
    cell += regions.size() + 1;
  }
  return file;
}

}  // namespace vrell::coloring::testing
