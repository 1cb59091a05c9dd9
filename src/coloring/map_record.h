#pragma once
// One item's map record: a run of 5-byte cells, the same bytes as in the
// picture map file. Cell 0 holds RegionCount (bytes 2-3, signed 16-bit) and
// ItemNo (byte 4); cell r (1..RegionCount) holds the region's SeedX, SeedY
// (signed 16-bit each) and Color. Invariant: the record is exactly
// RegionCount * 5 + 5 bytes long, and RegionCount is 1 to 255.

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace vrell::coloring {

constexpr int kMapCellBytes = 5;

class MapRecord {
 public:
  // Bytes must satisfy the invariant; the picture map checks files before
  // records are cut from them.
  explicit MapRecord(std::vector<std::uint8_t> bytes);

  int RegionCount() const;
  std::uint8_t ItemNo() const { return Bytes_[4]; }
  void SetItemNo(std::uint8_t itemNo) { Bytes_[4] = itemNo; }

  // Regions are numbered 1 to RegionCount.
  TPoint Seed(int region) const;
  void SetSeed(int region, TPoint seed);
  std::uint8_t Color(int region) const { return Bytes_[region * kMapCellBytes + 4]; }
  void SetColor(int region, std::uint8_t color) { Bytes_[region * kMapCellBytes + 4] = color; }

  const std::vector<std::uint8_t>& Bytes() const { return Bytes_; }

 private:
  std::vector<std::uint8_t> Bytes_;
};

}  // namespace vrell::coloring
