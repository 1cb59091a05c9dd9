#pragma once
// The picture map: one seed point per region of every item, placed so that a
// flood fill from it reaches exactly its region at full size, mirrored, at
// half size (seed halved, in the half-size drawing) and halved and mirrored.

#include <cstdint>
#include <string>
#include <vector>

#include "items.h"

namespace vrell::pipeline {

constexpr int kMapOffsetBytes = 160;
constexpr int kMapDataBytes = 3230;
constexpr int kMapFileBytes = kMapOffsetBytes + kMapDataBytes;
// 646 cells of 5 bytes: 40 record headers leave 606 for regions.
constexpr int kMaxRegionsInMap = kMapDataBytes / 5 - kItemCount;

struct TSeed {
  int X = 0, Y = 0;
  std::uint8_t Color = 0;
};

struct TItemMap {
  int Item = 0;
  std::vector<TSeed> Seeds;  // in region order
  // What the art should fix but the program survives: a piece of the
  // half-size drawing that no full-size region becomes stays blank.
  std::vector<std::string> Warnings;
};

// Checks the rules the art must keep and picks the seeds; throws
// TPipelineError naming the item, the region and where it lies.
TItemMap BuildItemMap(const TItemArt& art);

// The 3390-byte file: 40 cell offsets, then the records in item order,
// zero-padded. Throws when the regions of all items exceed the data block.
std::vector<std::uint8_t> EncodeMapFile(const std::vector<TItemMap>& items);

}  // namespace vrell::pipeline
