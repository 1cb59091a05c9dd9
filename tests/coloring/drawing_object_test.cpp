/*
 * Checks a single picture object and the background from the moment they are cut from a sheet:
 * drawing, filling, mirroring, halving, and saving and loading. The fixture loads the map, whose
 * records supply the seeds and colours, and the tests then compare three views of one state: the
 * surface's pixels, the map's seeds and the map's colours. Seeds are relative to the object, while
 * FillAt takes picture coordinates, so callers add the object's position first. Region numbers
 * start at 1 and stay with their region when the object is flipped or rebuilt.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/exceptions.h"
#include "coloring/catalogue.h"
#include "coloring/coloring_fixture.h"
#include "coloring/drawing_object.h"
#include "coloring/exceptions.h"
#include "coloring/picture_map.h"
#include "image/image_data.h"

namespace vrell::coloring {
namespace {

using testing::kBgLeft;
using testing::kDividerlessItem;
using testing::kInk;
using testing::TCanvas;

class DrawingObject : public testing::TColoringTest {
 protected:
  void SetUp() override {
    TColoringTest::SetUp();
    Map = LoadMap(testing::FixtureMapFile());
  }

  // Object ItemNo cut from its full-size sheet at Pos.
  std::unique_ptr<TVrellDrawingObject> Make(int itemNo, TPoint pos, bool random = false) {
    return testing::MakeObject(Map, itemNo, pos, random);
  }

  TMapData Map;
};

TEST_F(DrawingObject, IsCutFromItsSheetAndDrawnSeeThroughWithItsFrame) {
  auto obj = Make(17, {100, 50});
  TKP8ImageData& s = obj->Surface();
  EXPECT_EQ(s.Width, 45);
  EXPECT_EQ(s.Height, 45);
  EXPECT_EQ(obj->Bounds(), (TRect{100, 50, 145, 95}));
  EXPECT_EQ(s.GetTransparentIndex(), kSeeThrough);
  EXPECT_EQ(s.GetPixel({0, 0}), kSeeThrough);
  EXPECT_EQ(s.GetPixel({22, 10}), kInk);
  EXPECT_EQ(s.GetPixel({10, 10}), kObjectBlank);

  // The draw offset is added to the object's own position: 100 + 5 and 50 + 5 put its corner at
  // canvas (105, 55). It is 45 wide, so column 149 is its last and column 150 must keep the fill
  // value 7.
  TCanvas canvas(200, 150);
  canvas.Surface().FillRect(canvas.Surface().GetBounds(), 7);
  obj->DrawTo(&canvas.Surface(), {5, 5});
  EXPECT_EQ(canvas.At(105, 55), 7);  // see-through corner
  EXPECT_EQ(canvas.At(106, 55), kInk);
  EXPECT_EQ(canvas.At(115, 65), kObjectBlank);
  EXPECT_EQ(canvas.At(150, 55), 7);

  // Selecting alters what DrawTo paints, not the cut: the see-through corner now shows the frame,
  // while the pixel inside the region stays blank.
  obj->Selected = true;
  obj->DrawTo(&canvas.Surface(), {5, 5});
  EXPECT_EQ(canvas.At(105, 55), kSelectionFrameColor);
  EXPECT_EQ(canvas.At(149, 99), kSelectionFrameColor);
  EXPECT_EQ(canvas.At(115, 65), kObjectBlank);
  // A null target must be accepted quietly; the check is simply that this call returns.
  obj->DrawTo(nullptr, {0, 0});
}

TEST_F(DrawingObject, FillRecolorsOneRegionAndRereadsEveryRegion) {
  auto obj = Make(17, {100, 50});
  // The seed is object-relative, hence the added position below. The returned rectangle is in
  // picture coordinates with exclusive right and bottom edges: the region's columns 1 to 21 become
  // 101 to 121, so the right edge reads 122.
  const TPoint seed1 = obj->Map().Seed(1);
  const TRect changed = obj->FillAt(PtAdd(seed1, {100, 50}), 60);
  // The left region lies inside the border and left of the divider at 22.
  EXPECT_EQ(changed, (TRect{101, 51, 122, 94}));
  EXPECT_EQ(obj->Map().Color(1), 60);
  EXPECT_EQ(obj->Map().Color(2), kObjectBlank);

  // The same colour again changes nothing.
  EXPECT_TRUE(IsRectEmpty(obj->FillAt(PtAdd(seed1, {100, 50}), 60)));

  // A fill that does not start at a seed still updates the colours.
  obj->FillAt({140, 90}, 61);
  // Picture point (140, 90) is object point (40, 40), right of the divider at 22, so region 2
  // takes the colour.
  EXPECT_EQ(obj->Map().Color(2), 61);
}

// With no divider both seeds lie in one connected area. One fill must therefore change the colour
// recorded for both regions, which works because colours are read back at the seeds after a fill.
TEST_F(DrawingObject, RegionsSharingOneAreaFollowTheSameFill) {
  auto obj = Make(kDividerlessItem, {0, 0});
  obj->FillAt(obj->Map().Seed(1), 70);
  EXPECT_EQ(obj->Map().Color(1), 70);
  EXPECT_EQ(obj->Map().Color(2), 70);
}

TEST_F(DrawingObject, RandomColorsPaintEveryRegion) {
  auto obj = Make(17, {0, 0}, true);
  for (int r = 1; r <= obj->Map().RegionCount(); ++r) {
    const std::uint8_t c = obj->Map().Color(r);
    EXPECT_NE(c, kObjectBlank);
    EXPECT_NE(c, kReservedColor);
    // The colour kept in the map and the pixel under the seed must agree, or a later save would
    // store something other than what is shown.
    EXPECT_EQ(obj->Surface().GetPixel(obj->Map().Seed(r)), c);
  }
}

TEST_F(DrawingObject, MirroringFlipsPixelsAndSeedsAndUndoesItself) {
  auto obj = Make(8, {0, 0});
  obj->FillAt(obj->Map().Seed(1), 60);
  const auto before = PixelsOf(obj->Surface());
  // Copied before the flip, because the map's seeds are changed in place. A seed's x becomes w - 1
  // - x: in a 93-wide object, x = 23 moves to 69, and a second flip brings it back to 23.
  const TPoint seed1 = obj->Map().Seed(1);
  const int w = obj->Surface().Width;

  obj->SetMirrored(true);
  EXPECT_TRUE(obj->Mirrored());
  EXPECT_EQ(obj->Map().Seed(1), (TPoint{w - 1 - seed1.X, seed1.Y}));
  EXPECT_EQ(obj->Surface().GetPixel({w - 1, 0}), kSeeThrough);
  EXPECT_EQ(obj->Surface().GetPixel(obj->Map().Seed(1)), 60);
  EXPECT_EQ(obj->Surface().GetTransparentIndex(), kSeeThrough);

  obj->SetMirrored(true);  // already mirrored: nothing happens
  EXPECT_EQ(obj->Map().Seed(1), (TPoint{w - 1 - seed1.X, seed1.Y}));

  obj->SetMirrored(false);
  EXPECT_EQ(obj->Map().Seed(1), seed1);
  EXPECT_EQ(PixelsOf(obj->Surface()), before);
}

// A record for item ItemNo with the given full-size seeds, all blank.
std::unique_ptr<MapRecord> RecordWithSeeds(int itemNo, const std::vector<TPoint>& seeds) {
  // One cell more than there are seeds, with the seed count in byte 2. Seeds and colours are then
  // set by region number from 1, hence i + 1.
  std::vector<std::uint8_t> bytes((seeds.size() + 1) * kMapCellBytes, 0);
  bytes[2] = static_cast<std::uint8_t>(seeds.size());
  auto record = std::make_unique<MapRecord>(std::move(bytes));
  record->SetItemNo(static_cast<std::uint8_t>(itemNo));
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    record->SetSeed(static_cast<int>(i + 1), seeds[i]);
    record->SetColor(static_cast<int>(i + 1), kObjectBlank);
  }
  return record;
}

TEST_F(DrawingObject, HalvingHalvesFullSizeSeedsAndMirroringFollows) {
  // Odd coordinates are chosen to pin the rounding: halving truncates, so (5, 7) becomes (2, 3)
  // and (1, 3) becomes (0, 1).
  const std::vector<TPoint> seeds{{5, 7}, {10, 11}, {1, 3}};
  THotImage full(SheetName(17, false));
  TVrellDrawingObject obj(*full.GetImageData(), ObjectRect(17), {0, 0}, RecordWithSeeds(17, seeds),
                          false);
  obj.FillAt({5, 7}, 60);
  THotImage half(SheetName(17, true));
  // The record passed in still has full-size seeds and blank colours; Rebuild halves the seeds
  // itself and keeps the object's current colours instead of the record's. Passing seeds already
  // halved would halve them twice.
  obj.Rebuild(*half.GetImageData(), HalfRect(ObjectRect(17)), true, RecordWithSeeds(17, seeds),
              {3, 4});
  EXPECT_TRUE(obj.Half());
  EXPECT_EQ(obj.Bounds(), (TRect{3, 4, 25, 27}));
  EXPECT_EQ(obj.Map().Seed(1), (TPoint{2, 3}));
  EXPECT_EQ(obj.Map().Seed(2), (TPoint{5, 5}));
  EXPECT_EQ(obj.Map().Seed(3), (TPoint{0, 1}));
  // The colour survives the new cut.
  EXPECT_EQ(obj.Map().Color(1), 60);
  EXPECT_EQ(obj.Surface().GetPixel({2, 3}), 60);

  obj.SetMirrored(true);
  // The halved width. Mirroring works on the halved seeds, so seed 1 goes from x = 2 to 22 - 1 - 2
  // = 19.
  const int w = 22;
  EXPECT_EQ(obj.Map().Seed(1), (TPoint{w - 1 - 2, 3}));
  EXPECT_EQ(obj.Map().Seed(2), (TPoint{w - 1 - 5, 5}));
  EXPECT_EQ(obj.Map().Seed(3), (TPoint{w - 1 - 0, 1}));

  // A mirrored object rebuilt at full size is cut, coloured and flipped again.
  obj.Rebuild(*full.GetImageData(), ObjectRect(17), false, RecordWithSeeds(17, seeds), {0, 0});
  EXPECT_TRUE(obj.Mirrored());
  EXPECT_EQ(obj.Map().Seed(1), (TPoint{45 - 1 - 5, 7}));
  EXPECT_EQ(obj.Surface().GetPixel({45 - 1 - 5, 7}), 60);
  EXPECT_EQ(obj.Surface().GetPixel({44, 0}), kSeeThrough);
}

TEST_F(DrawingObject, AMirroredObjectSurvivesSaveAndLoad) {
  // The negative x exercises the sign bytes of the saved position: -20 is stored as EC FF FF FF.
  auto obj = Make(8, {-20, 30});
  obj->FillAt(PtAdd(obj->Map().Seed(1), obj->Position()), 60);
  obj->FillAt(PtAdd(obj->Map().Seed(2), obj->Position()), 61);
  obj->SetMirrored(true);
  TMemoryStream stream;
  obj->SaveToStream(stream);
  const auto& bytes = stream.Bytes();
  // The record is one class byte, x and y in four bytes apiece, a mirrored byte at 9, a halved
  // byte at 10, then one colour per region: 11 + 2 for object 8.
  ASSERT_EQ(bytes.size(), 11u + 2u);
  EXPECT_EQ(bytes[0], 14);
  EXPECT_EQ(bytes[1], 0xEC);  // -20, little-endian
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[5], 30);
  EXPECT_EQ(bytes[9], 1);
  EXPECT_EQ(bytes[10], 0);
  EXPECT_EQ(bytes[11], 60);
  EXPECT_EQ(bytes[12], 61);

  auto loaded = Make(8, {0, 0});
  // Saving left the stream at its end, so it must be rewound before loading.
  stream.Seek(0);
  loaded->LoadFromStream(stream);
  EXPECT_EQ(loaded->Position(), (TPoint{-20, 30}));
  EXPECT_TRUE(loaded->Mirrored());
  EXPECT_EQ(loaded->Map().Seed(1), obj->Map().Seed(1));
  EXPECT_EQ(loaded->Map().Color(1), 60);
  EXPECT_EQ(PixelsOf(loaded->Surface()), PixelsOf(obj->Surface()));
}

TEST_F(DrawingObject, DamagedRecordsAreRefused) {
  TMemoryStream good;
  Make(8, {0, 0})->SaveToStream(good);
  auto wrongClass = good.Bytes();
  // Byte 0 must be 14, as the save test shows; the other case drops the last colour byte. Both
  // must give the same message, so a caller need not tell the two kinds of damage apart.
  wrongClass[0] = 13;
  auto cutShort = good.Bytes();
  cutShort.pop_back();
  for (const auto& bytes : {wrongClass, cutShort}) {
    TMemoryStream stream(bytes);
    auto obj = Make(8, {0, 0});
    try {
      obj->LoadFromStream(stream);
      ADD_FAILURE() << "accepted";
    } catch (const StdException& e) {
      EXPECT_STREQ(e.what(), "Saved game is damaged.");
    }
  }
}

TEST_F(DrawingObject, BackgroundsArePlainOrRandomlyColored) {
  TVrellBG plain(0, CopyMapRecord(Map, 0), true);
  EXPECT_EQ(plain.Bounds(), (TRect{0, 0, kPictureWidth, kPictureHeight}));
  EXPECT_EQ(plain.Map().Color(1), kBackgroundBlank);
  EXPECT_EQ(plain.Map().Color(2), kBackgroundBlank);
  EXPECT_EQ(plain.Surface().GetPixel({10, 10}), kBackgroundBlank);

  TVrellBG random(5, CopyMapRecord(Map, 5), false);
  for (int r = 1; r <= 2; ++r) {
    EXPECT_NE(random.Map().Color(r), kBgLeft);
    EXPECT_EQ(random.Surface().GetPixel(random.Map().Seed(r)), random.Map().Color(r));
  }
  EXPECT_EQ(random.Surface().GetPixel({188, 0}), kInk);

  TMemoryStream stream;
  random.SaveToStream(stream);
  // Bytes 9 and 10 are the mirrored and halved flags, which stay zero for a background.
  EXPECT_EQ(stream.Bytes()[9], 0);
  EXPECT_EQ(stream.Bytes()[10], 0);

  EXPECT_THROW(TVrellBG(8, CopyMapRecord(Map, 8), true), SHException);
  try {
    TVrellBG bad(8, CopyMapRecord(Map, 8), true);
  } catch (const SHException& e) {
    EXPECT_STREQ(e.what(), "Vrell background range error");
  }
}

}  // namespace
}  // namespace vrell::coloring
