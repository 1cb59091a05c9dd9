#pragma once
// The picture map file "vrellmap.dat": for each of the 40 items an offset,
// counted in 5-byte cells, into a 3230-byte data block of map records.
// A TMapData that LoadMap returned has been checked: every record lies
// wholly inside the data block and has 1 to 255 regions, so records can be
// cut from it without further checks.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/stream.h"
#include "coloring/map_record.h"

namespace vrell::coloring {

constexpr int kItemCount = 40;
constexpr std::size_t kMapOffsetBytes = kItemCount * 4;
constexpr std::size_t kMapDataBytes = 3230;
constexpr std::size_t kMapFileBytes = kMapOffsetBytes + kMapDataBytes;
inline constexpr char kMapFileName[] = "vrellmap.dat";

struct TMapData {
  std::array<std::int32_t, kItemCount> Offsets{};
  std::vector<std::uint8_t> Data;  // kMapDataBytes bytes
};

// DataFolder followed by "vrellmap.dat".
std::string MapFileName();

// Reads and checks the map file. A file that cannot be opened raises the
// stream's StreamError; a short or malformed one raises SHException naming
// the file and what is wrong with it.
TMapData LoadMap(const std::string& fileName);
// The same from an open stream; FileName only goes into error messages.
TMapData LoadMap(TStream& stream, const std::string& fileName);

// A fresh copy of item ItemNo's record, its ItemNo byte set to ItemNo.
// Raises SHException for an item number above 39.
std::unique_ptr<MapRecord> CopyMapRecord(const TMapData& map, std::uint8_t itemNo);
// Releases a copy; an empty pointer is ignored.
void FreeMapRecord(std::unique_ptr<MapRecord> copy);

}  // namespace vrell::coloring
