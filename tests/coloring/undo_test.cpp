#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/stream.h"
#include "base/whole_file.h"
#include "coloring/coloring_game.h"
#include "image/image_data.h"

namespace vrell::coloring {
namespace {

using testing::ColoringGame;

using Bytes = std::vector<std::uint8_t>;

// Everything the child could tell apart: the picture's and the room's saved
// records, the view and the thumbnail.
struct TLook {
  Bytes Picture;
  Bytes Room;
  Bytes View;
  Bytes Thumb;
  bool operator==(const TLook&) const = default;
};

// Item 8 lands at (141, 48): 93 x 129, its left region from x 142 to 186.
constexpr TPoint kItem8Left{160, 110};

class Undo : public ColoringGame {
 protected:
  TLook Look() {
    TMemoryStream picture, room;
    Picture().SaveToStream(picture);
    Room().SaveToStream(room);
    return {picture.Bytes(), room.Bytes(), PixelsOf(View()), PixelsOf(*Thumbs[1]->GetImageData())};
  }
  void Key(char key, std::uint8_t shift) { Core->KeyDown({key, shift}); }
  void UndoKey() { Key('Z', kShiftStateCtrl); }
  void RedoKey() { Key('Y', kShiftStateCtrl); }
  void RedoShiftKey() { Key('Z', kShiftStateCtrl | kShiftStateShift); }
  // Two objects, one of them painted, and a painted background.
  void Furnish() {
    ClickButton(5);
    Ticks(6);
    ClickColor(2);  // the new object is selected no more: clicks paint
    ClickPicture(kItem8Left);
    ClickButton(6);
    Ticks(6);
    ClickColor(3);
    ClickPicture({5, 5});
  }
  void Drag(TPoint from, TPoint to) {
    Press(PtAdd(from, TVrellRoom::kPictureAt));
    Move(PtAdd(PtAdd(from, {3, 2}), TVrellRoom::kPictureAt));
    Move(PtAdd(to, TVrellRoom::kPictureAt));
    Release(PtAdd(to, TVrellRoom::kPictureAt));
  }
};

struct TChange {
  const char* Name;
  std::function<void()> Prepare;  // before the look to come back to
  std::function<void()> Do;
};

// Every change a child can make to a picture comes back undone to the very
// pixel and byte, and redone to the state it made.
TEST_F(Undo, EveryChangeUndoesToTheStateBeforeAndRedoesToTheStateAfter) {
  const auto none = [] {};
  const auto selectFirst = [this] { ClickIcon(1); };
  const std::vector<TChange> changes = {
      {"fill", none,
       [this] {
         ClickPicture({300, 200});
       }},
      {"fill at random", [this] { Keys(true, false); },
       [this] {
         ClickPicture({300, 200});
       }},
      {"fill on a selected object's outside deselects",
       [this] {
         ClickColor(5);
         ClickIcon(1);
       },
       [this] {
         ClickPicture({20, 200});
       }},
      {"place", none,
       [this] {
         ClickButton(7);
         Ticks(6);
       }},
      {"place in random colours", [this] { Keys(true, false); },
       [this] {
         ClickButton(8);
         Ticks(6);
       }},
      {"plain background", none, [this] { ClickButton(3); }},
      {"random background", selectFirst, [this] { ClickButton(4); }},
      {"drag", selectFirst,
       [this] {
         Drag({150, 60}, {40, 30});
       }},
      {"mirror", selectFirst, [this] { Flop(); }},
      {"half size", selectFirst, [this] { Half(); }},
      {"raise through the icon row", none, [this] { ClickIcon(1); }},
      {"delete one", selectFirst, [this] { Eraser(); }},
      {"wipe the colours of one",
       [this] {
         ClickIcon(1);
         Keys(false, true);
       },
       [this] { Eraser(); }},
      {"wipe all colours", [this] { Keys(true, true); },
       [this] {
         UI.Answers.push_back(TAnswer::Yes);
         Eraser();
       }},
      {"delete all", [this] { Keys(true, false); },
       [this] {
         UI.Answers.push_back(TAnswer::Yes);
         Eraser();
       }},
  };
  Furnish();
  for (const TChange& change : changes) {
    SCOPED_TRACE(change.Name);
    // Each change starts from the same furnished picture: undo all firs
    while (Room().CanUndo())
      UndoKey();
    Room().History().Clear();
    Keys(false, false);
    Furnish();
    change.Prepare();
    const TLook before = Look();
    const std::size_t steps = Room().History().UndoCount();
    change.Do();
    const TLook after = Look();
    ASSERT_NE(after.Picture, before.Picture) << "the change changed nothing";
    EXPECT_EQ(Room().History().UndoCount(), steps + 1) << "one change, one step";

    UndoKey();
    TLook undone = Look();
    EXPECT_EQ(undone.Picture, before.Picture);
    EXPECT_EQ(undone.Room, before.Room);
    EXPECT_TRUE(undone.View == before.View) << "view pixels differ";
    EXPECT_TRUE(undone.Thumb == before.Thumb) << "thumbnail pixels differ";

    RedoKey();
    {
      TLook redone = Look();
      EXPECT_EQ(redone.Picture, after.Picture);
      EXPECT_EQ(redone.Room, after.Room);
      EXPECT_TRUE(redone.View == after.View);
      EXPECT_TRUE(redone.Thumb == after.Thumb);
    }
    UndoKey();
    RedoShiftKey();
    EXPECT_TRUE(Look() == after);
  }
}

TEST_F(Undo, ANewChangeDropsWhatCouldBeRedoneAndNothingChangedIsNoStep) {
  ClickButton(5);
  Ticks(6);
  ClickColor(2);
  ClickPicture(kItem8Left);
  EXPECT_EQ(Room().History().UndoCount(), 2u);
  ClickPicture(kItem8Left);  // the same colour again: nothing changes
  ClickColor(3);             // the paint box is not the picture
  EXPECT_EQ(Room().History().UndoCount(), 2u);
  UndoKey();
  EXPECT_TRUE(Room().CanRedo());
  ClickPicture({5, 5});
  EXPECT_FALSE(Room().CanRedo());
  EXPECT_EQ(Room().History().UndoCount(), 2u);
}

TEST_F(Undo, KeysWorkOnlyInPictureRoomsAndOnlyWithCtrl) {
  ClickPicture({5, 5});
  const Bytes filled = Look().Picture;
  EXPECT_FALSE(Core->KeyDown({'Z', 0}));
  EXPECT_FALSE(Core->KeyDown({'Z', kShiftStateCtrl | kShiftStateAlt}));
  EXPECT_FALSE(Core->KeyDown({'X', kShiftStateCtrl}));
  EXPECT_EQ(Look().Picture, filled);
  Game().GoRoom("TITLE");
  EXPECT_FALSE(Core->KeyDown({'Z', kShiftStateCtrl}));
  EXPECT_TRUE(Room().CanUndo());
  Game().GoRoom("VRELL1");
  EXPECT_TRUE(Core->KeyDown({'Z', kShiftStateCtrl}));
  EXPECT_NE(Look().Picture, filled);
}

TEST_F(Undo, WaitsWhileADragIsUnderWay) {
  ClickButton(5);
  Ticks(6);
  Press(PtAdd({150, 60}, TVrellRoom::kPictureAt));
  Move(PtAdd({100, 60}, TVrellRoom::kPictureAt));
  EXPECT_FALSE(Room().CanUndo());
  UndoKey();
  EXPECT_EQ(Picture().ObjectCount(), 1);
  Release(PtAdd({100, 60}, TVrellRoom::kPictureAt));
  EXPECT_EQ(Room().History().UndoCount(), 2u) << "place, then the whole drag";
}

TEST_F(Undo, HistoryIsPerPictureClearedByALoadAndNeverSaved) {
  ClickButton(5);
  Ticks(6);
  ClickColor(2);
  ClickPicture(kItem8Left);
  Room().Undo();
  ASSERT_TRUE(Room().CanRedo());
  // The saved game is the rooms' records, the stack and the flags: the
  // records are the same with a history as without one.
  const Bytes withHistory = Look().Room;
  Room().History().Clear();
  EXPECT_EQ(Look().Room, withHistory);
  ClickPicture(kItem8Left);
  ASSERT_TRUE(Game().Save("2"));
  Game().GoRoom("VRELL1");

  Game().GoRoom("VRELL2");
  ClickPicture({5, 5});
  EXPECT_TRUE(Room(2).CanUndo());
  EXPECT_FALSE(Room(3).CanUndo());
  Game().GoRoom("VRELL1");
  ClickPicture({5, 5});
  ASSERT_TRUE(Game().Load("2"));
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(Room(n).CanUndo()) << n;
    EXPECT_FALSE(Room(n).CanRedo()) << n;
  }
}

// A load that fails puts every picture back as it was, and its history
// with it: undo and redo go on working where the child left them.
TEST_F(Undo, AFailedLoadKeepsEveryPicturesHistory) {
  ASSERT_TRUE(Game().Save("3"));
  const Bytes good = ReadWholeFile(Game().SlotFileName("3"));
  Game().GoRoom("VRELL2");
  ClickColor(3);
  ClickPicture({5, 5});
  Game().GoRoom("VRELL1");
  ClickColor(2);
  ClickPicture({5, 5});
  ClickColor(4);
  ClickPicture({5, 5});
  Room().Undo();
  const TLook look = Look();
  // Cut near the end: the pictures before the cut have been read in by then.
  WriteWholeFile(Game().SlotFileName("3"), Bytes(good.begin(), good.end() - 40));
  EXPECT_THROW(Game().Load("3"), ZefException);
  EXPECT_EQ(Look(), look);
  EXPECT_TRUE(Room(1).CanUndo());
  EXPECT_TRUE(Room(1).CanRedo());
  EXPECT_TRUE(Room(2).CanUndo());
  Room().Undo();
  EXPECT_FALSE(Room().CanUndo());
  Room().Redo();
  Room().Redo();
  EXPECT_FALSE(Room().CanRedo());
}

TEST_F(Undo, KeepsAtMostItsLimitDroppingTheOldest) {
  EXPECT_GE(Room().History().Limit(), 100);
  Room().History().SetLimit(3);
  for (int c = 1; c <= 5; ++c) {
    ClickColor(c);
    ClickPicture({5, 5});
  }
  EXPECT_EQ(Room().History().UndoCount(), 3u);
  for (int i = 0; i < 4; ++i)
    UndoKey();
  // Fills 3 to 5 are undone; the oldest two went, so fill 2 stays.
  EXPECT_EQ(PictureAt({5, 5}), 11);  // colour 2 of bank 0
  EXPECT_EQ(Room().History().RedoCount(), 3u);
}

}  // namespace
}  // namespace vrell::coloring
