/*
 * Checks how picture map files are read and what the catalogue's tables say about items 0 to 39.
 * The map tests build bytes with BuildMapFile, damage them in memory where a fault is wanted and
 * hand them to LoadMap; CopyMapRecord then takes one item's record out of the loaded map. A file
 * is an offset table followed by 646 cells of 5 bytes, and a record is a header cell plus one cell
 * for each region. The catalogue tests need no file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "base/random.h"
#include "coloring/catalogue.h"
#include "coloring/exceptions.h"
#include "coloring/map_fixture.h"
#include "coloring/picture_map.h"

namespace vrell::coloring {
namespace {

using testing::BuildMapFile;

// The name passed here is the one the loader quotes in its messages, so the test of malformed
// files searches for it.
TMapData LoadBytes(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream stream(bytes);
  return LoadMap(stream, "fixture.dat");
}

TEST(PictureMap, CopiesFollowTheOffsetTableAndCarryTheirItemNumber) {
  const TMapData map = LoadBytes(BuildMapFile({{0, {{3, 4, 217}, {-2, 300, 217}}},
                                               {17, {{5, 7, 1}, {10, 11, 2}, {1, 3, 3}}},
                                               {39, {{44, 55, 255}}}}));
  // Two regions and their header make 3 cells, hence 15 bytes. Regions count from 1, so Seed(2) is
  // the second one, and its -2 has to keep its sign through the 16-bit field.
  auto bg = CopyMapRecord(map, 0);
  ASSERT_EQ(bg->RegionCount(), 2);
  EXPECT_EQ(bg->Bytes().size(), 15u);
  EXPECT_EQ(bg->ItemNo(), 0);  // the file holds 0xEE there
  EXPECT_EQ(bg->Seed(2), (TPoint{-2, 300}));

  auto obj = CopyMapRecord(map, 17);
  ASSERT_EQ(obj->RegionCount(), 3);
  EXPECT_EQ(obj->ItemNo(), 17);
  EXPECT_EQ(obj->Seed(1), (TPoint{5, 7}));
  EXPECT_EQ(obj->Seed(3), (TPoint{1, 3}));
  EXPECT_EQ(obj->Color(2), 2);

  // A copy is independent of the map and of other copies.
  obj->SetColor(2, 99);
  obj->SetSeed(1, {-1, -1});
  EXPECT_EQ(CopyMapRecord(map, 17)->Color(2), 2);
  EXPECT_EQ(CopyMapRecord(map, 17)->Seed(1), (TPoint{5, 7}));
  EXPECT_EQ(obj->Seed(1), (TPoint{-1, -1}));

  EXPECT_EQ(CopyMapRecord(map, 39)->Color(1), 255);
  // 40 is the first number past the last item, 39.
  EXPECT_THROW(CopyMapRecord(map, 40), SHException);
  // The call takes over the record, so obj is finished here. Null has to be accepted too.
  FreeMapRecord(std::move(obj));
  FreeMapRecord(nullptr);
}

TEST(PictureMap, ReadsTheFileFromDisk) {
  // The process id keeps test runs going on at the same time from sharing one file.
  const std::string name =
      ::testing::TempDir() + "vrellmap_ok_" + std::to_string(::getpid()) + ".dat";
  const auto bytes = BuildMapFile({{5, {{1, 2, 3}}}});
  {
    TFileStream out(name, TFileStream::TMode::Create);
    out.Write(bytes.data(), bytes.size());
    out.Close();
  }
  EXPECT_EQ(CopyMapRecord(LoadMap(name), 5)->Seed(1), (TPoint{1, 2}));
  std::remove(name.c_str());
  EXPECT_THROW(LoadMap(name), StreamError);
}

TEST(PictureMap, RefusesMalformedFilesNamingTheFileAndTheFault) {
  struct TCase {
    const char* Name;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
    const char* Expected;
  };
  // Stores the offset low byte first; -1 becomes four 0xFF bytes.
  auto setOffset = [](std::vector<std::uint8_t>& f, int item, std::int32_t cell) {
    for (int i = 0; i < 4; ++i)
      f[item * 4 + i] = static_cast<std::uint8_t>(cell >> (8 * i));
  };
  auto setRegions = [](std::vector<std::uint8_t>& f, std::size_t cell, int count) {
    const std::size_t at = kMapOffsetBytes + cell * kMapCellBytes + 2;
    f[at] = static_cast<std::uint8_t>(count & 0xFF);
    f[at + 1] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
  };
  // An undamaged map uses cells 0 to 79, two for each item. Cell 646 is the first past the block,
  // and a record at 641 with 5 regions would need it. 256 regions from cell 0 would still fit, so
  // that case meets the count limit and not the end; item 39 shares that header, yet the message
  // must name item 7.
  const std::array<TCase, 7> cases = {{
      {"short file", [](auto& f) { f.resize(3389); }, "holds 3389 bytes, 3390 are needed"},
      {"empty file", [](auto& f) { f.clear(); }, "holds 0 bytes"},
      {"negative offset", [&](auto& f) { setOffset(f, 3, -1); }, "item 3 starts outside"},
      {"offset past the block", [&](auto& f) { setOffset(f, 12, 646); }, "item 12 starts outside"},
      {"no regions", [&](auto& f) { setOffset(f, 7, 600), setRegions(f, 600, 0); },
       "item 7 has 0 regions"},
      {"too many regions", [&](auto& f) { setOffset(f, 7, 0), setRegions(f, 0, 256); },
       "item 7 has 256 regions"},
      {"record past the end", [&](auto& f) { setOffset(f, 9, 641), setRegions(f, 641, 5); },
       "item 9 runs past the end"},
  }};
  for (const auto& c : cases) {
    // Fresh bytes for each case, so one damage can't hide behind another.
    auto bytes = BuildMapFile({});
    c.Damage(bytes);
    try {
      LoadBytes(bytes);
      ADD_FAILURE() << c.Name << ": accepted";
    } catch (const SHException& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"fixture.dat\""), std::string::npos) << c.Name << ": " << message;
      EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
    }
  }
  // A record that ends exactly at the end of the block, and a longer file.
  auto bytes = BuildMapFile({});
  // The header at 640 and regions at 641 to 645 end on the last cell.
  setOffset(bytes, 9, 640), setRegions(bytes, 640, 5);
  bytes.resize(4000, 0);
  EXPECT_EQ(CopyMapRecord(LoadBytes(bytes), 9)->RegionCount(), 5);
}

// Halving each corner rounds it down, so equal sizes can shrink differently: items 17 and 31 are
// both 45 high, but 259 to 304 becomes 129 to 152, 23 high, while 316 to 361 becomes 158 to 180,
// 22 high.
TEST(Catalogue, HalfSizeRectanglesHalveTheCornersNotTheSize) {
  struct TCase {
    int Item;
    TRect Full, Half;
  };
  const std::array<TCase, 3> cases = {{
      {8, {168, 131, 261, 260}, {84, 65, 130, 130}},
      {17, {212, 259, 257, 304}, {106, 129, 128, 152}},
      {31, {154, 316, 199, 361}, {77, 158, 99, 180}},
  }};
  for (const auto& c : cases) {
    EXPECT_EQ(ObjectRect(c.Item), c.Full) << c.Item;
    EXPECT_EQ(HalfRect(ObjectRect(c.Item)), c.Half) << c.Item;
  }
  EXPECT_EQ(RectWidth(HalfRect(ObjectRect(17))), 22);
  EXPECT_EQ(RectHeight(HalfRect(ObjectRect(17))), 23);
  EXPECT_EQ(RectHeight(HalfRect(ObjectRect(31))), 22);
  // The numbers just outside the objects, 8 to 39, give an empty rectangle and no exception.
  EXPECT_EQ(ObjectRect(7), TRect{});
  EXPECT_EQ(ObjectRect(40), TRect{});
}

// Each sheet serves eight items, and both ends of each range are tried here. The flag selects a
// different sheet, whose number follows no simple step from the first.
TEST(Catalogue, LibraryImageNames) {
  EXPECT_EQ(SheetName(8, false), "vrlobjs1");
  EXPECT_EQ(SheetName(15, true), "vrlobjs4");
  EXPECT_EQ(SheetName(16, false), "vrlobjs2");
  EXPECT_EQ(SheetName(23, true), "vrlobjs3");
  EXPECT_EQ(SheetName(24, false), "vrlobjs5");
  EXPECT_EQ(SheetName(31, true), "vrlobjs8");
  EXPECT_EQ(SheetName(32, false), "vrlobjs6");
  EXPECT_EQ(SheetName(39, true), "vrlobjs7");
  EXPECT_EQ(SheetName(7, false), "");
  EXPECT_EQ(BackgroundName(0, true), "vrlbg1m");
  EXPECT_EQ(BackgroundName(7, false), "vrlbg8");
}

TEST(Catalogue, RandomColorSkipsTheFourReservedIndices) {
  // With a fixed seed the outcome can't vary between runs. 40000 draws over 252 allowed colours
  // give about 159 each if spread evenly, enough for a missing one to mean a fault.
  RandSeed(12345);
  std::array<int, 256> seen{};
  for (int i = 0; i < 40000; ++i)
    ++seen[RandomColor()];
  for (int c : {40, 125, 217, 255})
    EXPECT_EQ(seen[c], 0) << c;
  for (int c = 0; c < 256; ++c) {
    if (c != 40 && c != 125 && c != 217 && c != 255) {
      EXPECT_GT(seen[c], 0) << c;
    }
  }
  // The generator is the program's one seedable generator.
  RandSeed(7);
  const auto first = RandomColor();
  RandSeed(7);
  EXPECT_EQ(RandomColor(), first);
}

}  // namespace
}  // namespace vrell::coloring
