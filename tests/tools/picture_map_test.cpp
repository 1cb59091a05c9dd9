// The picture map builder: seeds that hold at both sizes, refusals that name
// the item, the region and the place, and the file's fixed layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palette.h"
#include "picture_map.h"
#include "regions.h"

namespace vrell::pipeline {
namespace {

// '#' outline, '.' blank region of the item, ' ' see-through.
TRaster Picture(const std::vector<std::string>& rows, std::uint8_t blank) {
  // The first row sets the width, so there must be at least one row, and none may be shorter than
  // the first.
  TRaster raster(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < raster.Height; ++y)
    for (int x = 0; x < raster.Width; ++x)
      raster.At(x, y) = rows[y][x] == '#' ? kOutline : rows[y][x] == '.' ? blank : kBlankBackground;
  return raster;
}

// Always item 8 under the name "obj08.svg", which the expected refusals below quote.
TItemArt Object(const std::vector<std::string>& full, const std::vector<std::string>& half) {
  return {8, false, "obj08.svg", Picture(full, kBlankObject), Picture(half, kBlankObject)};
}

// Two rooms side by side, and the same at half size.
const std::vector<std::string> kTwoRoomsFull = {
    "############", "#....#.....#", "#....#.....#", "#....#.....#",
    "#....#.....#", "#....#.....#", "#....#.....#", "############",
};
// The walls at columns 0, 5 and 11 land on 0, 2 and 5 when halved, so each room keeps its place.
const std::vector<std::string> kTwoRoomsHalf = {
    "######",
    "#.#..#",
    "#.#..#",
    "######",
};

TEST(PictureMap, EachSeedLiesInItsRegionAtBothSizes) {
  const TItemArt art = Object(kTwoRoomsFull, kTwoRoomsHalf);
  const TItemMap map = BuildItemMap(art);
  ASSERT_EQ(map.Seeds.size(), 2u);
  const TRegionMap full = LabelRegions(art.Full, kBlankObject);
  const TRegionMap half = LabelRegions(art.Half, kBlankObject);
  for (int r = 0; r < 2; ++r) {
    // Seeds count from 0 here, while messages number the regions from 1.
    const TSeed seed = map.Seeds[r];
    EXPECT_EQ(seed.Color, kBlankObject);
    EXPECT_EQ(full.LabelAt(seed.X, seed.Y), r);
    // Halved with integer division, as the program places seeds, so a seed must be chosen with
    // both drawings in view.
    EXPECT_EQ(half.LabelAt(seed.X / 2, seed.Y / 2), r) << "region " << r + 1;
  }
  EXPECT_TRUE(map.Warnings.empty());
}

// The outline leaves three regions, all touching the picture's edge. For an object that would be
// refused, but a background is meant to fill its rectangle.
TEST(PictureMap, ABackgroundSeedsEveryRegionEvenAtTheEdge) {
  const TItemArt art{
      0, false, "bg1.svg", Picture({"...#..", "...#..", "######", "......"}, kBlankBackground), {}};
  const TItemMap map = BuildItemMap(art);
  ASSERT_EQ(map.Seeds.size(), 3u);
  const TRegionMap regions = LabelRegions(art.Full, kBlankBackground);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(regions.LabelAt(map.Seeds[r].X, map.Seeds[r].Y), r);
    EXPECT_EQ(map.Seeds[r].Color, kBlankBackground);
  }
}

TEST(PictureMap, RefusesArtThatBreaksARule) {
  struct Case {
    const char* what;
    TItemArt art;
    const char* message;
  };
  // A region is named by its first pixel in reading order, so the right-hand room is at (6, 1).
  // The merge case lacks the wall at column 2, which makes one region of both rooms. Complaints
  // about the half size give their places in the half-size drawing.
  const Case cases[] = {
      {"a region lost at half size",
       Object(kTwoRoomsFull, {"######", "#.####", "#.####", "######"}),
       "obj08.svg (item 8): region 2 at (6, 1) vanishes at half size"},
      {"two regions become one", Object(kTwoRoomsFull, {"######", "#....#", "#....#", "######"}),
       "obj08.svg (item 8): region 1 at (1, 1) and region 2 at (6, 1) merge at half size"},
      {"a region open to the see-through area",
       Object({"### #", "#...#", "#####"}, {"###", "#.#", "###"}),
       "region 1 at (1, 1) touches the see-through area at (3, 0)"},
      {"a region on the rectangle's edge", Object({"####", "#...", "####"}, {"###", "#.#", "###"}),
       "region 1 at (1, 1) touches the edge of its rectangle at (3, 1)"},
      {"a region open at half size",
       Object(kTwoRoomsFull, {"######", "#.#..#", "#.#.. ", "######"}),
       "item 8), half size: region 2 at (3, 1) touches the see-through area at (5, 2)"},
      {"nothing to paint", Object({"###", "###"}, {"##", "##"}), "has no region to paint"},
  };
  // Searches for a part of the message, because several cases give only the part that matters to
  // them.
  for (const Case& c : cases) {
    std::string message = "(no error)";
    try {
      BuildItemMap(c.art);
    } catch (const TPipelineError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST(PictureMap, APieceThatOnlyTheHalfSizeDrawingHasIsReported) {
  // The third room starts at column 6, which would be column 12 at full size, just outside the 12
  // columns there. No seed can belong to it, yet the art is accepted with a warning.
  const TItemMap map =
      BuildItemMap(Object(kTwoRoomsFull, {"########", "#.#..#.#", "#.#..#.#", "########"}));
  ASSERT_EQ(map.Warnings.size(), 1u);
  EXPECT_NE(map.Warnings[0].find("region 3 at (6, 1) of the half-size drawing"), std::string::npos);
}

// The coordinates differ from item to item, so a record written in the wrong place would show.
std::vector<TItemMap> OneRegionEach() {
  std::vector<TItemMap> items;
  for (int i = 0; i < kItemCount; ++i)
    items.push_back({i, {{i, 300 + i, 255}}, {}});
  return items;
}

TEST(PictureMapFile, HoldsOffsetsInCellsThenTheRecordsInItemOrder) {
  std::vector<TItemMap> items = OneRegionEach();
  // The negative X shows that coordinates are stored with a sign.
  items[1].Seeds.push_back({-2, 7, 217});
  const std::vector<std::uint8_t> file = EncodeMapFile(items);
  ASSERT_EQ(file.size(), 3390u);
  // Reads two bytes, low byte first; the cast turns FFFE into -2.
  auto word = [&](std::size_t at) {
    return static_cast<std::int16_t>(file[at] | file[at + 1] << 8);
  };
  // Items 0 and 1 take 2 and 3 cells, so item 2 starts at cell 5.
  EXPECT_EQ(word(0), 0);
  EXPECT_EQ(word(4), 2);
  EXPECT_EQ(word(8), 5);
  EXPECT_EQ(word(10), 0);  // upper half of the 32-bit offset
  // The 40 offsets of 4 bytes fill the first 160 bytes. Cells are 5 bytes, and item 1 starts at
  // cell 2, so two cells of 5 lie before it.
  const std::size_t item1 = 160 + 2 * 5;
  EXPECT_EQ(word(item1 + 2), 2);  // RegionCount
  EXPECT_EQ(file[item1 + 4], 1);  // ItemNo
  EXPECT_EQ(word(item1 + 5), 1);
  EXPECT_EQ(word(item1 + 7), 301);
  EXPECT_EQ(file[item1 + 9], 255);
  EXPECT_EQ(word(item1 + 10), -2);
  EXPECT_EQ(file[item1 + 14], 217);
  // Past the last record the block is zero.
  EXPECT_EQ(file[160 + 81 * 5], 0);
}

TEST(PictureMapFile, RefusesMoreRegionsThanTheBlockHolds) {
  std::vector<TItemMap> items = OneRegionEach();
  EXPECT_NO_THROW(EncodeMapFile(items));
  // The other 39 items have one region each, so 567 + 39 = 606. With one more cell per item that
  // makes 646 cells, and 160 + 646 * 5 = 3390 bytes, the size of the file.
  items[0].Seeds.resize(606 - 39);  // exactly full
  EXPECT_NO_THROW(EncodeMapFile(items));
  items[0].Seeds.push_back({});
  try {
    EncodeMapFile(items);
    FAIL() << "607 regions were accepted";
  } catch (const TPipelineError& error) {
    EXPECT_NE(std::string(error.what()).find("at most 606 regions"), std::string::npos);
  }
}

}  // namespace
}  // namespace vrell::pipeline
