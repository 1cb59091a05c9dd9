/*
 * Checks that a room and its picture come through saving whole, and that the row of icon cells
 * keeps agreeing with the picture. Clicks and keys build up a scene; RecordOf then turns a room
 * into its saved bytes for comparison, and Consistent judges whether cells, object count and
 * frames fit together. One test compares a game before and after a restart, one feeds damaged
 * records to the loader, and one runs random operations. The last starts the program with a
 * picture map that is too short.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "base/exceptions.h"
#include "coloring/coloring_game.h"

namespace vrell::coloring {
namespace {

using testing::ColoringGame;

// Rooms with equal records count as equal below, so a field that SaveToStream leaves out would go
// unnoticed.
std::vector<std::uint8_t> RecordOf(const TRoom& room) {
  TMemoryStream stream;
  room.SaveToStream(stream);
  return stream.Bytes();
}

// Cells 1 to ObjectCount name each position once, the rest none; the
// selected cell's object is the only one framed.
::testing::AssertionResult Consistent(TVrellRoom& room) {
  TVrellDrawing& picture = room.Picture();
  if (room.ObjectCount != picture.ObjectCount()) {
    return ::testing::AssertionFailure()
           << "ObjectCount " << int{room.ObjectCount} << ", picture " << picture.ObjectCount();
  }
  // Sixteen entries let a position from 1 to 15 index directly; entry 0 stays unused.
  std::vector<bool> seen(16, false);
  for (int k = 1; k <= 15; ++k) {
    const int pos = room.IconMap[static_cast<std::size_t>(k)];
    if (k > room.ObjectCount) {
      if (pos != 255) return ::testing::AssertionFailure() << "cell " << k << " holds " << pos;
      continue;
    }
    // The range tests come first so that a bad position never indexes seen. As ObjectCount cells
    // must hold different numbers from 1 to ObjectCount, no position can be missing: with 3
    // objects {3, 1, 2} passes, while {3, 1, 3} fails at cell 3.
    if (pos < 1 || pos > room.ObjectCount || seen[static_cast<std::size_t>(pos)]) {
      return ::testing::AssertionFailure() << "cell " << k << " holds " << pos;
    }
    seen[static_cast<std::size_t>(pos)] = true;
  }
  if (room.SelectedIcon > room.ObjectCount) {
    return ::testing::AssertionFailure() << "selected cell " << int{room.SelectedIcon};
  }
  for (int pos = 1; pos <= picture.ObjectCount(); ++pos) {
    const bool framed = picture.Object(pos)->Selected;
    if (framed != (pos == room.SelectedPosition())) {
      return ::testing::AssertionFailure() << "position " << pos << " framed " << framed;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(ColoringGame, PicturesSurviveARestartPixelForPixel) {
  ClickButton(2);  // background 0, coloured at random
  ClickButton(5);
  ClickButton(8);
  ClickPicture({5, 200});
  Flop();
  Half();
  Press(PtAdd({200, 100}, TVrellRoom::kPictureAt));
  Release(PtAdd({150, 120}, TVrellRoom::kPictureAt));
  ClickPicture({300, 200});
  ClickPicture({160, 110});
  ClickColor(5);
  SwitchBank();
  PanelRight();
  ClickButton(7);  // item 18 from panel 2
  ClickIcon(1);
  Game().GoRoom("VRELL3");
  ClickButton(6);
  ClickPicture({100, 100});
  Game().GoRoom("VRELL1");

  // Leaving ended the selection, as the save will.
  EXPECT_EQ(Room().SelectedIcon, 0);
  // Taken only after the selection has ended, because a selected object's frame is drawn into the
  // picture and would show up as differing pixels.
  std::vector<std::vector<std::uint8_t>> records;
  std::vector<std::vector<std::uint8_t>> thumbs;
  for (int n = 1; n <= 4; ++n) {
    records.push_back(RecordOf(Room(n)));
    TKP8ImageData& thumb = *Thumbs[static_cast<std::size_t>(n)]->GetImageData();
    std::vector<std::uint8_t> pixels;
    // The reduced picture covers 125 x 75 pixels from (2, 2); the border around it is left out.
    for (int y = 2; y < 77; ++y) {
      for (int x = 2; x < 127; ++x)
        pixels.push_back(thumb.GetPixel({x, y}));
    }
    thumbs.push_back(pixels);
  }
  std::vector<std::uint8_t> picture;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x)
      picture.push_back(PictureAt({x, y}));
  }
  Restart();
  EXPECT_EQ(Game().CurrentRoom, &Room(1));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(RecordOf(Room(n)), records[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_TRUE(Consistent(Room(n))) << n;
  }
  int differing = 0;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      // Each unequal pixel adds 1, so a mismatch gives one failure with a total, not one per
      // pixel. The index matches the row by row order in which the pixels were pushed.
      differing += PictureAt({x, y}) != picture[static_cast<std::size_t>(y * kPictureWidth + x)];
    }
  }
  EXPECT_EQ(differing, 0);
  // The world drew the thumbnails at start from the restored pictures.
  for (int n = 1; n <= 4; ++n) {
    TKP8ImageData& thumb = *Thumbs[static_cast<std::size_t>(n)]->GetImageData();
    std::size_t i = 0;
    int thumbDiffering = 0;
    for (int y = 2; y < 77; ++y) {
      for (int x = 2; x < 127; ++x) {
        thumbDiffering += thumb.GetPixel({x, y}) != thumbs[static_cast<std::size_t>(n - 1)][i++];
      }
    }
    EXPECT_EQ(thumbDiffering, 0) << n;
  }
}

TEST_F(ColoringGame, ADamagedRoomRecordIsRefusedAndTheRoomStaysWhole) {
  ClickButton(5);
  ClickButton(6);
  ClickIcon(1);
  ClickPicture({5, 5});
  const auto good = RecordOf(Room());
  // The offsets below count back from the end, where the room's own 20 bytes lie: bank, background
  // button, panel, colour, object count, then the 15 cells. Cell 1 is therefore at end - 15. A
  // field added to the end of the record shifts them all.
  const std::size_t end = good.size();
  struct TCase {
    const char* Name;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
  };
  // The good record has two objects and, since item 8 was raised, cells 2, 1, 255 and so on.
  // Copying cell 1 over cell 2 gives 2, 2; a 3 in cell 3 fills a cell that must be empty. The last
  // case reaches back 47 bytes, past the room's 20 and into the picture's part.
  const std::vector<TCase> cases = {
      {"bank 2", [&](auto& b) { b[end - 20] = 2; }},
      {"background button 17", [&](auto& b) { b[end - 19] = 17; }},
      {"panel 5", [&](auto& b) { b[end - 18] = 5; }},
      {"colour 9", [&](auto& b) { b[end - 17] = 9; }},
      {"more objects than the picture", [&](auto& b) { b[end - 16] = 3; }},
      {"a cell twice", [&](auto& b) { b[end - 14] = b[end - 15]; }},
      {"a cell past the count", [&](auto& b) { b[end - 13] = 3; }},
      {"a position past the count", [&](auto& b) { b[end - 15] = 3; }},
      {"cut short", [&](auto& b) { b.pop_back(); }},
      {"picture damaged", [&](auto& b) { b[end - 20 - 14 - 13] = 41; }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one damage from hiding behind another.
    auto bytes = good;
    c.Damage(bytes);
    TMemoryStream stream(bytes);
    try {
      Room().LoadFromStream(stream);
      ADD_FAILURE() << c.Name << ": accepted";
    } catch (const StdException& e) {
      EXPECT_STREQ(e.what(), "Saved game is damaged.") << c.Name;
    }
    // Asked after each refusal, since the next case loads into the same room.
    EXPECT_TRUE(Consistent(Room())) << c.Name;
  }
  TMemoryStream stream(good);
  // The undamaged record must still load, which shows that the refusals came from the damage and
  // left nothing behind that blocks a load.
  Room().LoadFromStream(stream);
  EXPECT_EQ(RecordOf(Room()), good);
}

// Thousands of random operations through the mouse and keys; after each the
// icon row and the picture agree and every cell keeps its object unless
// that object was deleted.
TEST_F(ColoringGame, TheIconCellsStayAPermutationThroughRandomWork) {
  // The fixed seed repeats the same run with the same standard library. Adding or removing a pick
  // changes the choices after it.
  std::mt19937 choose(20261216);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(choose); };
  // Lists the objects in cell order. Raising an object changes its position number but not its
  // address, so the addresses tell which object a cell holds.
  auto cells = [&] {
    std::vector<const TVrellDrawingObject*> objects;
    for (int k = 1; k <= Room().ObjectCount; ++k) {
      objects.push_back(Picture().Object(Room().IconMap[static_cast<std::size_t>(k)]));
    }
    return objects;
  };
  for (int step = 0; step < 2000; ++step) {
    const auto before = cells();
    // Read before the operation, because erasing an object also ends the selection.
    const int selectedCell = Room().SelectedIcon;
    const int op = pick(0, 9);
    switch (op) {
      case 0:
      case 1:
        ClickButton(pick(5, 12));
        break;
      case 2:
        ClickIcon(pick(1, 15));
        break;
      case 3:
        Keys(pick(0, 3) == 0, pick(0, 3) == 0);
        // Each key is down one time in four and stays so until the next eraser step, so the fills
        // and clicks in between run with it too.
        UI.Answers = {pick(0, 1) != 0 ? TAnswer::Yes : TAnswer::No};
        Eraser();
        // An answer that no question used up must not wait for a later one.
        UI.Answers.clear();
        break;
      case 4:
        Flop();
        break;
      case 5:
        Half();
        break;
      case 6:
        ClickPicture({pick(0, 375), pick(0, 224)});
        break;
      case 7: {
        const TPoint from = PtAdd({pick(0, 375), pick(0, 224)}, TVrellRoom::kPictureAt);
        Press(from);
        Move(PtAdd(from, {pick(-200, 200), pick(-100, 100)}));
        Release(PtAdd(from, {pick(-200, 200), pick(-100, 100)}));
        break;
      }
      case 8:
        // At times too few ticks pass for a pressed button to rise, so a later click on it may
        // only raise it instead of placing an object.
        Ticks(pick(0, 6));
        break;
      default:
        if (pick(0, 1) != 0) {
          ClickButton(pick(1, 4));
        } else {
          pick(0, 1) != 0 ? PanelLeft() : PanelRight();
        }
        break;
    }
    ASSERT_TRUE(Consistent(Room())) << "step " << step << ", operation " << op;
    const auto after = cells();
    if (after.size() == before.size()) {
      ASSERT_EQ(after, before) << "step " << step;
    } else if (after.size() == before.size() + 1) {
      // A placed object takes the next free cell, behind the ones already there.
      ASSERT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "step " << step;
    } else if (!after.empty()) {
      auto expected = before;
      ASSERT_GE(selectedCell, 1) << "step " << step;
      // Cells count from 1: with A, B, C and cell 2 selected, A, C must remain. The check above
      // keeps the iterator from falling before the beginning. A row that became empty is not
      // compared, as Shift may have deleted all objects at once.
      expected.erase(expected.begin() + selectedCell - 1);
      ASSERT_EQ(after, expected) << "step " << step;
    }
  }
}

TEST_F(ColoringGame, ADamagedPictureMapIsReportedByNameAtStartUp) {
  // The running game goes first, so that the file changes between two starts and not under a live
  // one.
  Core.reset();
  auto bytes = testing::BuildMapFile(testing::FixtureRegions());
  bytes.resize(3000);
  vrell::WriteWholeFile(DataFolder + kMapFileName, bytes);
  // Drops earlier boxes, so that the front one comes from this start.
  UI.Boxes.clear();
  Core = std::make_unique<TMainWindowCore>(UI);
  Core->FormCreate(HomeFolder + "vrell.kp8");
  ASSERT_FALSE(UI.Boxes.empty());
  EXPECT_EQ(UI.Boxes.front().Text, "Picture map \"" + DataFolder + kMapFileName +
                                       "\" is damaged: it holds 3000 bytes, 3390 are needed.");
  EXPECT_EQ(Game().FindRoom("VRELL1"), nullptr);
}

}  // namespace
}  // namespace vrell::coloring
