#include <gtest/gtest.h>

#include <vector>

#include "coloring/coloring_game.h"

namespace vrell::coloring {
namespace {

using testing::ColoringGame;
using testing::kInk;

using Cells = std::vector<std::uint8_t>;
Cells CellsOf(std::initializer_list<int> used) {
  Cells cells(15, 255);
  int k = 0;
  for (int v : used)
    cells[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(v);
  return cells;
}

// Item 8 lands at (141, 48): 93 x 129, its left region from x 142 to 186.
constexpr TPoint kItem8Left{160, 110};

TEST_F(ColoringGame, StartsInThePictureWithItsBackgroundAndButtons) {
  EXPECT_EQ(IconCells(), CellsOf({}));
  EXPECT_EQ(Game().CurrentRoom, &Room(1));
  EXPECT_EQ(Room(1).PictureNumber(), 1);
  EXPECT_EQ(Picture(1).Background()->ItemNo(), 0);
  EXPECT_EQ(Picture(3).Background()->ItemNo(), 2);
  EXPECT_TRUE(Picture(2).Plain());
  EXPECT_EQ(PictureAt({5, 5}), kBackgroundBlank);
  EXPECT_EQ(PictureAt({188, 5}), kInk);
  EXPECT_EQ(ViewAt({405, 19}), 51);  // background button 1 is down
  EXPECT_EQ(ViewAt({451, 19 + 38}), 50);
  EXPECT_EQ(ViewAt({411, 25}), 191);  // button 1 pressed face of panel 1
  EXPECT_EQ(ViewAt({451 + 6, 19 + 6}), 181);
  EXPECT_EQ(ViewAt({50, 277}), 65);  // colour 1 chosen, bank 0
  EXPECT_EQ(ViewAt({50 + 43, 277}), 64);
  EXPECT_EQ(Room().EraserState, 0);
  EXPECT_TRUE(Room().HitBoxes.Lookup("ERASER")->Disabled);
  EXPECT_EQ(ViewAt(testing::kEraserSet), 82);  // frame 2: disabled
  EXPECT_EQ(ViewAt(testing::kHalfSet), 82);
  EXPECT_EQ(ViewAt(testing::kBrightSet), 71);  // bank 0
  EXPECT_EQ(ViewAt(testing::kSlideSet), 90);   // panel 1
}

TEST_F(ColoringGame, AnObjectButtonPlacesOneObjectAndRisesFiveTicksLater) {
  ClickButton(5);
  ASSERT_EQ(Picture().ObjectCount(), 1);
  EXPECT_EQ(Picture().ItemNoOf(1), 8);
  EXPECT_EQ(IconCells(), CellsOf({1}));
  EXPECT_EQ(Room().SelectedIcon, 1);
  EXPECT_TRUE(Room().ButtonDown[5]);
  EXPECT_EQ(ViewAt({405, 112}), 51);
  EXPECT_EQ(ViewAt({108, 252}), 100 + 32);  // item 8, selected look
  EXPECT_EQ(PictureAt({141, 48}), kSelectionFrameColor);
  EXPECT_FALSE(Room().HitBoxes.Lookup("ERASER")->Disabled);
  EXPECT_EQ(ViewAt(testing::kFlopSet), 80);  // enabled, off

  // A second click while the button is down only raises it.
  ClickButton(5);
  EXPECT_EQ(Picture().ObjectCount(), 1);
  EXPECT_FALSE(Room().ButtonDown[5]);
  EXPECT_EQ(ViewAt({405, 112}), 50);
  EXPECT_EQ(Room().SelectedIcon, 0);

  ClickButton(12);  // item 15 on panel 1
  EXPECT_EQ(Picture().ItemNoOf(2), 15);
  Ticks(4);
  EXPECT_TRUE(Room().ButtonDown[12]);
  Ticks(2);
  EXPECT_FALSE(Room().ButtonDown[12]);
  EXPECT_EQ(ViewAt({451, 241}), 50);
}

TEST_F(ColoringGame, PaintsWithTheChosenColourOfEitherBankOrAtRandomWithShift) {
  ClickColor(3);
  EXPECT_EQ(Room().ColorNo, 3);
  EXPECT_EQ(ViewAt({50, 277}), 64);
  EXPECT_EQ(ViewAt({50 + 2 * 43, 277}), 65);
  ClickPicture({5, 5});
  EXPECT_EQ(PictureAt({5, 5}), 241);
  EXPECT_EQ(PictureAt({300, 5}), kBackgroundBlank);

  SwitchBank();
  EXPECT_TRUE(Room().Bank);
  EXPECT_EQ(ViewAt(testing::kBrightSet), 70);
  EXPECT_EQ(ViewAt({50, 277}), 66);
  EXPECT_EQ(ViewAt({50 + 2 * 43, 277}), 67);
  ClickPicture({300, 5});
  EXPECT_EQ(PictureAt({300, 5}), 10);

  Keys(true, false);
  ClickPicture({300, 5});
  const std::uint8_t random = PictureAt({300, 5});
  EXPECT_NE(random, 10);
  for (int reserved : {40, 125, 217, 255})
    EXPECT_NE(random, reserved);
  // An outline pixel is no region: nothing is filled.
  Keys(false, false);
  ClickPicture({188, 100});
  EXPECT_EQ(PictureAt({188, 100}), kInk);
}

TEST_F(ColoringGame, PanelsChooseBackgroundsAndObjects) {
  PanelRight();
  PanelRight();
  EXPECT_EQ(Room().Panel, 3);
  EXPECT_EQ(ViewAt(testing::kSlideSet), 92);
  EXPECT_EQ(ViewAt({411, 25}), 183);  // panel 3's faces, none pressed
  EXPECT_FALSE(Room().ButtonDown[1]);

  ClickButton(4);
  EXPECT_EQ(Picture().Background()->ItemNo(), 5);
  EXPECT_FALSE(Picture().Plain());
  EXPECT_EQ(Room().BgButton, 12);
  EXPECT_TRUE(Room().ButtonDown[4]);
  ClickButton(1);
  EXPECT_EQ(Picture().Background()->ItemNo(), 4);
  EXPECT_TRUE(Picture().Plain());
  EXPECT_EQ(Room().BgButton, 9);
  EXPECT_FALSE(Room().ButtonDown[4]);
  ClickButton(5);
  EXPECT_EQ(Picture().ItemNoOf(1), 24);

  PanelLeft();
  PanelLeft();
  PanelLeft();  // stays on panel 1
  EXPECT_EQ(Room().Panel, 1);
  for (int b = 1; b <= 12; ++b)
    EXPECT_FALSE(Room().ButtonDown[b]) << b;
  EXPECT_EQ(ViewAt({405, 19}), 50);
  PanelRight();
  PanelRight();
  EXPECT_TRUE(Room().ButtonDown[1]);
}

TEST_F(ColoringGame, RaisingAndDeletingRenumberTheIconCellsNotTheIcons) {
  ClickButton(5);  // item 8
  ClickButton(6);  // item 9
  ClickButton(7);  // item 10
  EXPECT_EQ(IconCells(), CellsOf({1, 2, 3}));

  ClickIcon(1);
  EXPECT_EQ(IconCells(), CellsOf({3, 1, 2}));
  EXPECT_EQ(Picture().ItemNoOf(3), 8);
  EXPECT_EQ(Room().SelectedIcon, 1);
  EXPECT_EQ(ViewAt({108, 252}), 100 + 32);  // cell 1: item 8, selected
  EXPECT_EQ(ViewAt({127, 252}), 100 + 1);   // cell 2: item 9
  EXPECT_EQ(Picture().Chart().ObjectAt(kItem8Left), 3);

  ClickIcon(2);  // item 9 goes to the top
  EXPECT_EQ(IconCells(), CellsOf({2, 3, 1}));
  Eraser();  // deletes it
  EXPECT_EQ(IconCells(), CellsOf({2, 1}));
  EXPECT_EQ(Picture().ItemNoOf(2), 8);
  EXPECT_EQ(Picture().ItemNoOf(1), 10);
  EXPECT_EQ(ViewAt({108, 252}), 100 + 0);
  EXPECT_EQ(ViewAt({127, 252}), 100 + 2);
  EXPECT_EQ(ViewAt({146, 252}), 62);  // the freed cell
  EXPECT_EQ(Room().SelectedIcon, 0);
  EXPECT_EQ(Picture().Chart().ObjectAt(kItem8Left), 2);
}

TEST_F(ColoringGame, TheEraserAsksBeforeWorkingOnTheWholeScene) {
  ClickButton(5);
  ClickButton(6);            // item 9 at (146, 51), selected
  ClickPicture({5, 5});      // deselects and paints the background
  ClickPicture({160, 110});  // item 9's left region
  ClickIcon(1);              // item 8 to the top, selected
  const std::uint8_t item9 = Picture().Object(1)->Map().Color(1);
  EXPECT_EQ(item9, 16);

  // Shift: delete all objects, after a Yes.
  Keys(true, false);
  UI.Answers = {TAnswer::No};
  Eraser();
  EXPECT_EQ(UI.Boxes.back().Text, "Delete all objects in scene?");
  EXPECT_EQ(Picture().ObjectCount(), 2);

  // Shift and Ctrl: remove all colouring; the selection stays.
  Keys(true, true);
  UI.Answers = {TAnswer::No};
  Eraser();
  EXPECT_EQ(UI.Boxes.back().Text, "Remove all coloring in scene?");
  EXPECT_EQ(PictureAt({5, 5}), 16);
  UI.Answers = {TAnswer::Yes};
  Eraser();
  EXPECT_EQ(PictureAt({5, 5}), kBackgroundBlank);
  EXPECT_EQ(Picture().Background()->Map().Color(1), kBackgroundBlank);
  EXPECT_EQ(Picture().Object(1)->Map().Color(1), kObjectBlank);
  EXPECT_EQ(Picture().ObjectCount(), 2);
  EXPECT_EQ(Room().SelectedIcon, 1);
  EXPECT_EQ(UI.ScreenCursor, kCursorDefault);

  // Ctrl alone blanks the selected object without a question.
  Keys(false, false);
  ClickPicture({300, 200});  // deselects, paints
  ClickPicture({160, 110});  // item 8's left region, on top
  ClickPicture({5, 5});
  ClickIcon(2);  // item 9 to the top, selected
  const auto boxes = UI.Boxes.size();
  Keys(false, true);
  Eraser();
  EXPECT_EQ(UI.Boxes.size(), boxes);
  EXPECT_EQ(Picture().Object(2)->Map().Color(1), kObjectBlank);  // item 9
  EXPECT_EQ(Picture().Object(1)->Map().Color(1), 16);            // item 8
  EXPECT_EQ(PictureAt({5, 5}), 16);

  // Shift with Yes deletes everything, and the next object lands in the
  // centre again.
  Keys(false, false);
  ClickButton(5);
  ASSERT_NE(Picture().Cascade(), (TPoint{0, 0}));
  UI.Answers = {TAnswer::Yes};
  Keys(true, false);
  Eraser();
  EXPECT_EQ(Picture().Cascade(), (TPoint{0, 0}));
  EXPECT_EQ(Picture().ObjectCount(), 0);
  EXPECT_EQ(Room().ObjectCount, 0);
  EXPECT_EQ(IconCells(), CellsOf({}));
  EXPECT_EQ(ViewAt({108, 252}), 62);
  EXPECT_EQ(ViewAt({127, 252}), 62);
  EXPECT_EQ(PictureAt({160, 110}), 16);  // the painted background shows
  EXPECT_EQ(Picture().Chart().ObjectAt({160, 110}), 0);
}

TEST_F(ColoringGame, MirrorAndHalfSizeWorkOnTheSelectedObject) {
  ClickButton(5);
  ClickPicture({5, 5});      // deselects
  ClickPicture(kItem8Left);  // paints item 8's left region
  ClickIcon(1);
  Flop();
  EXPECT_TRUE(Picture().IsMirrored(1));
  EXPECT_EQ(Room().FlopState, 2);
  EXPECT_EQ(ViewAt(testing::kFlopSet), 81);
  // Item 8's painted left region is now on the right.
  EXPECT_EQ(PictureAt({141 + 93 - 1 - 19, 110}), 16);
  Half();
  EXPECT_TRUE(Picture().IsHalf(1));
  EXPECT_EQ(Room().HalfState, 2);
  EXPECT_EQ(ViewAt(testing::kHalfSet), 81);
  EXPECT_EQ(Picture().Object(1)->Bounds(), (TRect{164, 80, 210, 145}));
  Half();
  EXPECT_FALSE(Picture().IsHalf(1));
  EXPECT_EQ(ViewAt(testing::kHalfSet), 80);
  EXPECT_EQ(Room().SelectedIcon, 1);
  // Without a selection both buttons are dark and do nothing.
  ClickPicture({5, 5});
  EXPECT_TRUE(Room().HitBoxes.Lookup("FLOP")->Disabled);
  Room().RunScript("FLOP", "FLOP");
  EXPECT_TRUE(Picture().IsMirrored(1));
}

TEST_F(ColoringGame, DraggingMovesTheSelectedObjectByItsGrabPoint) {
  ClickButton(5);  // item 8 at (141, 48), selected
  const TPoint inside = PtAdd({141, 48}, TVrellRoom::kPictureAt);
  Move(PtAdd(inside, {10, 10}));
  EXPECT_EQ(UI.ViewCursor, kCursorCodeTake);
  Move({20, 20});
  EXPECT_EQ(UI.ViewCursor, kCursorCodeBrush);

  // A press on the see-through corner still takes hold of the object.
  Press(inside);
  EXPECT_NE(Game().Captured, nullptr);
  Move(PtAdd(inside, {-50, 7}));
  EXPECT_EQ(Picture().Object(1)->Position(), (TPoint{91, 55}));
  EXPECT_EQ(PictureAt({141 + 92, 110}), kBackgroundBlank);  // the old right edge
  Move(PtAdd(inside, {-1000, 0}));
  EXPECT_EQ(Picture().Object(1)->Position(), (TPoint{10 - 93, 48}));
  Release(PtAdd(inside, {-60, 0}));
  EXPECT_EQ(Game().Captured, nullptr);
  EXPECT_EQ(Picture().Object(1)->Position(), (TPoint{81, 48}));
  EXPECT_EQ(Picture().Chart().ObjectAt({100, 110}), 1);
  EXPECT_EQ(Picture().Chart().ObjectAt({200, 110}), 0);

  // A press outside the selected object deselects and paints.
  ClickPicture({300, 200});
  EXPECT_EQ(Room().SelectedIcon, 0);
  EXPECT_EQ(PictureAt({300, 200}), 16);
}

TEST_F(ColoringGame, AFullPictureTurnsItsObjectButtonsOff) {
  for (int i = 0; i < 15; ++i)
    ClickButton(5 + i % 2);
  EXPECT_EQ(Room().ObjectCount, 15);
  for (int b = 5; b <= 12; ++b) {
    EXPECT_TRUE(Room().HitBoxes.Lookup(std::to_string(b))->Disabled) << b;
  }
  Ticks(7);
  EXPECT_EQ(ViewAt({405 + 6, 112 + 6}), 50);  // an empty frame, no face
  EXPECT_EQ(ViewAt({405 + 6, 19 + 6}), 191);  // background buttons keep theirs
  Room().RunScript("BTN", "7");
  EXPECT_EQ(Picture().ObjectCount(), 15);

  ClickIcon(15);
  Eraser();
  EXPECT_EQ(Room().ObjectCount, 14);
  for (int b = 5; b <= 12; ++b)
    EXPECT_FALSE(Room().HitBoxes.Lookup(std::to_string(b))->Disabled);
  EXPECT_EQ(ViewAt({405 + 6, 112 + 6}), 181);
}

TEST_F(ColoringGame, TheThumbnailFollowsEveryChange) {
  TKP8ImageData& thumb = *Thumbs[1]->GetImageData();
  auto check = [&](const char* what) {
    for (int y = 0; y < 75; y += 4) {
      for (int x = 0; x < 125; x += 4) {
        ASSERT_EQ(thumb.GetPixel({x + 2, y + 2}), PictureAt({3 * x, 3 * y})) << what;
        // What the thumbnail box shows is that surface.
        ASSERT_EQ(UI.Thumbs[0].Pixels[static_cast<std::size_t>((y + 2) * 129 + x + 2)],
                  PictureAt({3 * x, 3 * y}))
            << what;
      }
    }
  };
  ClickPicture({6, 6});
  check("fill");
  ClickButton(5);
  check("object");
  Press(PtAdd({150, 60}, TVrellRoom::kPictureAt));
  Move(PtAdd({100, 60}, TVrellRoom::kPictureAt));
  Release(PtAdd({90, 65}, TVrellRoom::kPictureAt));
  check("drag");
  Flop();
  check("mirror");
  Half();
  check("half");
  ClickButton(6);
  ClickIcon(1);
  check("raise");
  Eraser();
  check("delete");
  ClickButton(2);
  check("background");
  Click(testing::kNextBox);  // leaving keeps the last look
  EXPECT_EQ(Game().CurrentRoom, &Room(2));
  EXPECT_EQ(Room(1).SelectedIcon, 0);
  Game().GoRoom("VRELL1");
  check("left");
}

}  // namespace
}  // namespace vrell::coloring
