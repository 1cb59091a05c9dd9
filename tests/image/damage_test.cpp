/*
 * Checks how a surface records changed areas and later copies them to a device. AddDamage and
 * FillRect put rectangles in the surface's damage list; DisplayDamage copies the listed areas out
 * and empties the list. The headless device logs its copies and also keeps the pixels, so a test
 * can compare exact geometry or the finished picture. Right and bottom edges of a rectangle are
 * exclusive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/exceptions.h"
#include "headless/headless_platform.h"
#include "image/damage.h"
#include "image/image_data.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

using headless::THeadlessDevice;
using testing::TTestSurface;

// Keeps the list's order, so comparing the result also checks where a merged rectangle ends up.
std::vector<TRect> Rects(const TDamageList& list) {
  std::vector<TRect> rects;
  for (TDamageNode* node : list.Nodes<TDamageNode>())
    rects.push_back(node->Rect);
  return rects;
}

// A new rectangle inside a listed one is dropped; one that encloses a listed one takes over the
// first such place. {0, 0, 40, 40} replaces {0, 0, 10, 10}, yet {20, 0, 30, 10} stays listed
// although it is now covered.
TEST(DamageList, MergesRectanglesInsideOneAnother) {
  struct TCase {
    const char* Name;
    std::vector<TRect> Added;
    std::vector<TRect> Listed;
  };
  const TCase cases[] = {
      {"inside an earlier one", {{10, 10, 20, 20}, {12, 12, 15, 15}}, {{10, 10, 20, 20}}},
      {"around an earlier one",
       {{10, 10, 20, 20}, {12, 12, 15, 15}, {0, 0, 50, 50}},
       {{0, 0, 50, 50}}},
      {"partly overlapping", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 10, 10}, {5, 5, 15, 15}}},
      {"around two, replaces the first only",
       {{0, 0, 10, 10}, {20, 0, 30, 10}, {0, 0, 40, 40}},
       {{0, 0, 40, 40}, {20, 0, 30, 10}}},
      {"empty ones are kept", {{0, 0, 10, 10}, {}, {}}, {{0, 0, 10, 10}, {}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDamageList list;
    for (const TRect& r : c.Added)
      list.Add(r);
    EXPECT_EQ(Rects(list), c.Listed);
  }
}

TEST(Damage, ReportsAreClampedToTheSurface) {
  TTestSurface s(512, 320);
  s->AddDamage({-5, -5, 600, 400});
  EXPECT_EQ(Rects(s->Damage), (std::vector<TRect>{{0, 0, 512, 320}}));
}

TEST(Display, OneCopyPerBandFromTheBottomUp) {
  TTestSurface s(512, 320);
  EXPECT_EQ(s->BandRect(1), (TRect{0, 106, 512, 213}));
  EXPECT_EQ(s->BandRect(2), (TRect{0, 0, 512, 106}));
  EXPECT_EQ(s->BandRect(3), TRect{});
  headless::THeadlessDevice device(600, 400);
  // Rows 100 to 119 straddle two bands. Band 1 (rows 106 to 212) gives 14 rows at 30 + (106 - 100)
  // = 36, and its source row counts from the band's bottom: 213 - 120 = 93. Band 2 gives the other
  // 6 rows at 30, from source row 0.
  EXPECT_EQ(s->Display(device, {7, 30}, {0, 100, 512, 120}), 20);
  using TCopy = headless::THeadlessDevice::TCopy;
  auto same = [](const TCopy& a, const TCopy& b) {
    return a.DestX == b.DestX && a.DestY == b.DestY && a.Width == b.Width && a.Height == b.Height &&
           a.SourceX == b.SourceX && a.SourceY == b.SourceY && a.BitmapWidth == b.BitmapWidth &&
           a.BitmapHeight == b.BitmapHeight;
  };
  ASSERT_EQ(device.Copies.size(), 2u);
  EXPECT_TRUE(same(device.Copies[0], TCopy{7, 36, 512, 14, 0, 93, 512, 107}));
  EXPECT_TRUE(same(device.Copies[1], TCopy{7, 30, 512, 6, 0, 0, 512, 106}));

  device.Copies.clear();
  s->Display(device, {0, 0}, s->GetBounds());
  ASSERT_EQ(device.Copies.size(), 3u);
  EXPECT_EQ(device.Copies[0].Height, 107);
  EXPECT_EQ(device.Copies[1].Height, 107);
  EXPECT_EQ(device.Copies[2].Height, 106);
}

TEST(Display, DamageReachesTheDeviceWhereItBelongs) {
  TTestSurface s(300, 260);
  const TPixelImage picture = testing::ColoredLineArt(300, 260, 5);
  testing::WritePixels(*s, picture);
  s->FillRect({600, 0, 700, 10}, 1);  // outside: an empty rectangle is listed
  s->AddDamage({0, 0, 300, 260});
  headless::THeadlessDevice device(300, 260);
  s->DisplayDamage(device, {0, 0});
  EXPECT_FALSE(s->HasDamage());
  TPixelImage shown{300, 260, device.Pixels};
  EXPECT_TRUE(testing::SameImage(picture, shown));

  // A small rectangle lands at its own place plus the offset.
  device.Copies.clear();
  s->FillRect({10, 20, 13, 22}, 44);
  EXPECT_TRUE(s->HasDamage());
  headless::THeadlessDevice moved(320, 280);
  s->DisplayDamage(moved, {5, 6});
  EXPECT_EQ(moved.Pixels[(6 + 20) * 320 + 5 + 10], 44);
  EXPECT_EQ(moved.Pixels[(6 + 21) * 320 + 5 + 12], 44);
  // Row 22 is the exclusive bottom of the filled rectangle, so nothing may be drawn there.
  EXPECT_EQ(moved.Pixels[(6 + 22) * 320 + 5 + 12], 0);
}

TEST(Display, NeedsABitmapDescription) {
  TTestSurface s(10, 10);
  s->PBMInfo = nullptr;
  s->AddDamage({0, 0, 5, 5});
  headless::THeadlessDevice device(10, 10);
  try {
    s->DisplayDamage(device, {0, 0});
    ADD_FAILURE() << "no error";
  } catch (const KP8Exception& e) {
    EXPECT_STREQ(e.what(), "PBMInfo not initialized for Display");
  }
  // A failed display must leave the list alone, or the area would never be redrawn.
  EXPECT_TRUE(s->HasDamage());
}

}  // namespace
}  // namespace vrell
