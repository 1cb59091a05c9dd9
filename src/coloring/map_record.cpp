/*
 * Reads and writes map record fields directly in the byte vector, so a changed seed shows at once
 * in Bytes().
 */
#include "coloring/map_record.h"

#include <utility>

namespace vrell::coloring {

namespace {

std::int16_t ReadInt16(const std::uint8_t* p) {
  // Low byte first: FE FF reads as -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

void WriteInt16(std::uint8_t* p, std::int32_t value) {
  const auto word = static_cast<std::uint16_t>(value);
  p[0] = static_cast<std::uint8_t>(word & 0xFF);
  p[1] = static_cast<std::uint8_t>(word >> 8);
}

}  // namespace

MapRecord::MapRecord(std::vector<std::uint8_t> bytes) : Bytes_(std::move(bytes)) {}

int MapRecord::RegionCount() const {
  return ReadInt16(&Bytes_[2]);
}

TPoint MapRecord::Seed(int region) const {
  // Region 2 starts at byte 10, with X in bytes 10 and 11 and Y in 12 and 13.
  const std::uint8_t* cell = &Bytes_[region * kMapCellBytes];
  return {ReadInt16(cell), ReadInt16(cell + 2)};
}

void MapRecord::SetSeed(int region, TPoint seed) {
  std::uint8_t* cell = &Bytes_[region * kMapCellBytes];
  WriteInt16(cell, seed.X);
  WriteInt16(cell + 2, seed.Y);
}

}  // namespace vrell::coloring
