/*
 * Reads the picture map into memory and cuts single records from it. LoadMap splits the file into
 * the offset table and the data block and has CheckRecords test each item before the map is
 * returned. CopyMapRecord relies on that test and checks only the item number, so a map filled in
 * another way must keep the same bounds.
 */
#include "coloring/picture_map.h"

#include <cstdint>
#include <string>

#include "base/file_source.h"
#include "coloring/exceptions.h"

namespace vrell::coloring {

namespace {

[[noreturn]] void Refuse(const std::string& fileName, const std::string& what) {
  throw SHException("Picture map \"" + fileName + "\" is damaged: " + what + ".");
}

// Little-endian. Each byte is widened to unsigned before the shift, because a top byte of 128 or
// more shifted by 24 would not fit a signed int.
std::int32_t ReadInt32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

// The result is signed, so a stored FF FF reads as -1 and fails the region count test below.
std::int16_t ReadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// Records are cut from the data block without bounds checks afterwards, so
// every one of them is checked here, once per load.
void CheckRecords(const TMapData& map, const std::string& fileName) {
  constexpr std::int64_t kCells = kMapDataBytes / kMapCellBytes;
  for (int item = 0; item < kItemCount; ++item) {
    const std::int64_t cell = map.Offsets[item];
    if (cell < 0 || cell >= kCells) {
      Refuse(fileName, "the record of item " + std::to_string(item) +
                           " starts outside the data block (cell " + std::to_string(cell) + ")");
    }
    // The count sits in bytes 2 and 3 of the record's first cell, which the test above has placed
    // inside the block.
    const int regions = ReadInt16(&map.Data[cell * kMapCellBytes + 2]);
    if (regions < 1 || regions > 255) {
      Refuse(fileName, "item " + std::to_string(item) + " has " + std::to_string(regions) +
                           " regions, 1 to 255 are allowed");
    }
    // A record takes one leading cell plus one per region. The block has 3230 / 5 = 646 cells, so
    // a record at cell 640 may have 5 regions, ending exactly at 646, but not 6.
    if (cell + regions + 1 > kCells) {
      Refuse(fileName,
             "the record of item " + std::to_string(item) + " runs past the end of the data block");
    }
  }
}

}  // namespace

TMapData LoadMap(const std::string& fileName) {
  const std::unique_ptr<TStream> file = OpenFileForReading(fileName);
  return LoadMap(*file, fileName);
}

TMapData LoadMap(TStream& stream, const std::string& fileName) {
  std::vector<std::uint8_t> bytes(kMapFileBytes);
  // Bytes beyond the needed size are not asked for, so a longer file is accepted.
  const std::size_t got = stream.Read(bytes.data(), bytes.size());
  if (got < kMapFileBytes) {
    Refuse(fileName, "it holds " + std::to_string(got) + " bytes, " +
                         std::to_string(kMapFileBytes) + " are needed");
  }
  TMapData map;
  for (int item = 0; item < kItemCount; ++item)
    map.Offsets[item] = ReadInt32(&bytes[item * 4]);
  map.Data.assign(bytes.begin() + kMapOffsetBytes, bytes.end());
  CheckRecords(map, fileName);
  return map;
}

std::unique_ptr<MapRecord> CopyMapRecord(const TMapData& map, std::uint8_t itemNo) {
  if (itemNo >= kItemCount) {
    throw SHException("Vrell map item range error");
  }
  const std::size_t start = static_cast<std::size_t>(map.Offsets[itemNo]) * kMapCellBytes;
  const auto regions = static_cast<std::size_t>(ReadInt16(&map.Data[start + 2]));
  // Three regions give 3 * 5 + 5 = 20 bytes, the leading cell included.
  const std::size_t size = regions * kMapCellBytes + kMapCellBytes;
  std::vector<std::uint8_t> bytes(map.Data.begin() + static_cast<std::ptrdiff_t>(start),
                                  map.Data.begin() + static_cast<std::ptrdiff_t>(start + size));
  auto copy = std::make_unique<MapRecord>(std::move(bytes));
  copy->SetItemNo(itemNo);
  return copy;
}

void FreeMapRecord(std::unique_ptr<MapRecord> copy) {
  copy.reset();
}

}  // namespace vrell::coloring
