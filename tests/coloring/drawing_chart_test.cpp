#include <gtest/gtest.h>

#include <vector>

#include "coloring/coloring_fixture.h"
#include "coloring/drawing_chart.h"

namespace vrell::coloring {
namespace {

using testing::kInk;
using testing::MakeObject;

class DrawingChart : public testing::TColoringTest {
 protected:
  void SetUp() override {
    TColoringTest::SetUp();
    Map = LoadMap(testing::FixtureMapFile());
    Background = std::make_unique<TVrellBG>(0, CopyMapRecord(Map, 0), true);
  }

  TMapData Map;
  std::unique_ptr<TVrellBG> Background;
};

TEST_F(DrawingChart, NamesTheTopmostOwnerAndLeavesOutlinesAndTheFrameToNobody) {
  TVrellDrawingChart chart(kPictureWidth, kPictureHeight);
  auto lower = MakeObject(Map, 17, {100, 100});
  auto upper = MakeObject(Map, 17, {110, 100});
  auto framed = MakeObject(Map, 17, {250, 50});
  framed->Selected = true;
  auto build = [&] {
    chart.Reset();
    chart.AddObject(*Background);
    chart.AddObject(*lower);
    chart.AddObject(*upper);
    chart.AddObject(*framed);
  };
  build();
  EXPECT_EQ(chart.FreeSlot().Used, 4);
  EXPECT_EQ(chart.FreeSlot().Slot, 4);

  EXPECT_EQ(chart.ObjectAt({5, 5}), 0);
  EXPECT_EQ(chart.ObjectAt({300, 200}), 0);
  EXPECT_EQ(chart.ObjectAt({188, 5}), -1);    // the background's ink
  EXPECT_EQ(chart.ObjectAt({105, 120}), 1);   // lower, left of upper
  EXPECT_EQ(chart.ObjectAt({115, 120}), 2);   // upper's left region covers lower
  EXPECT_EQ(chart.ObjectAt({132, 120}), -1);  // upper's divider
  EXPECT_EQ(chart.ObjectAt({-1, 0}), -1);
  EXPECT_EQ(chart.ObjectAt({376, 0}), -1);
  // The see-through corner of the selected object carries its frame.
  EXPECT_EQ(chart.ObjectAt({250, 50}), -1);
  EXPECT_EQ(chart.ObjectAt({260, 70}), 3);

  // Deselecting alone leaves the frame in the chart; a rebuild removes it.
  framed->Selected = false;
  EXPECT_EQ(chart.ObjectAt({250, 50}), -1);
  build();
  EXPECT_EQ(chart.ObjectAt({250, 50}), 0);
}

TEST_F(DrawingChart, AnObjectOverTheEdgeIsFoundThroughSeedsOutsideTheChart) {
  TVrellDrawingChart chart(kPictureWidth, kPictureHeight);
  // Object 8 is 93 x 129 with its left seed at (23, 64): at x = -30 that
  // seed lies outside the chart, while part of its region lies inside.
  auto obj = MakeObject(Map, 8, {-30, 0});
  obj->Selected = true;
  chart.AddObject(*Background);
  chart.AddObject(*obj);
  EXPECT_EQ(chart.ObjectAt({5, 64}), 1);
  EXPECT_EQ(chart.ObjectAt({40, 64}), 1);
  EXPECT_EQ(chart.ObjectAt({16, 64}), -1);  // divider at object x 46
  // No selection frame: the object's right border is its own ink.
  EXPECT_EQ(chart.Surface().GetPixel({62, 64}), kInk);
  EXPECT_EQ(chart.ObjectAt({63, 64}), 0);
}

TEST_F(DrawingChart, TheSeventeenthObjectOwnsNothing) {
  TVrellDrawingChart chart(kPictureWidth, kPictureHeight);
  chart.AddObject(*Background);
  std::vector<std::unique_ptr<TVrellDrawingObject>> objects;
  for (int i = 0; i < 16; ++i) {
    objects.push_back(MakeObject(Map, 17, {i * 20, 0}, /*random=*/i == 15));
    chart.AddObject(*objects.back());
  }
  EXPECT_EQ(chart.FreeSlot().Slot, TVrellDrawingChart::kNone);
  EXPECT_EQ(chart.FreeSlot().Used, 16);
  EXPECT_EQ(chart.ObjectAt({14 * 20 + 5, 20}), 15);
  // The last one, the 17th charted, is painted in random colours; its regions
  // are filled with 255 and name nobody.
  EXPECT_EQ(chart.ObjectAt({15 * 20 + 5, 20}), -1);
  EXPECT_EQ(chart.ObjectAt({15 * 20 + 35, 20}), -1);
  for (int s = 0; s < 16; ++s)
    EXPECT_EQ(chart.SlotOf[chart.ObjectOf[s]], s);
}

}  // namespace
}  // namespace vrell::coloring
