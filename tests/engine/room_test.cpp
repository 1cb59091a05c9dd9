/*
 * Puts one room through its life outside a world: scripts queued on it, its record written to and
 * read from memory, and its background drawn onto a surface. The fixture creates that surface in
 * the library on the first call for it, so a test that draws nothing never loads it.
 */
#include "engine/room.h"

#include "base/exceptions.h"
#include "engine/library_fixture.h"

namespace vrell::testing {
namespace {

class RoomTest : public LibraryTest {
 protected:
  TKP8ImageData& Work() {
    if (Screen == nullptr)
      Screen = Library.GetImageData(Library.CreateBlankImage("work", 512, 320));
    return *Screen;
  }
  TRoom Room{"hall"};
  TKP8ImageData* Screen = nullptr;
};

TEST_F(RoomTest, CancelScriptRemovesTheFirstMatchOnly) {
  Room.ScheduleScript(tsTimer, 1);
  Room.ScheduleScript(tsDelay, 2);
  Room.ScheduleScript(tsTimer, 3);
  Room.CancelScript(tsTimer);
  std::vector<std::pair<int, int>> left;
  for (auto* entry : Room.TimedScripts.Nodes<TTimerScriptInfo>()) {
    left.emplace_back(entry->ScriptID, entry->DueTick);
  }
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{tsDelay, 2}, {tsTimer, 3}}));
}

TEST_F(RoomTest, UnknownScriptNamesItself) {
  try {
    Room.RunScript("X", "arg");
    FAIL();
  } catch (const StdException& e) {
    EXPECT_STREQ(e.what(), "Caught an attempt to run an unknown script called \"X\"");
  }
}

TEST_F(RoomTest, RecordWithoutFrameSetsGoesFromBoxesToFlags) {
  Room.SetImageName("back");
  Room.RoomFlags = rfFlipped;
  TMemoryStream stream;
  Room.SaveToStream(stream);
  // The image name is stored as the length 4 and its letters. Two empty strings follow at two zero
  // bytes each, then two bytes for the box count and one for the flags: 5 + 4 + 2 + 1 = 12 bytes.
  const std::vector<std::uint8_t> expected{4, 'b', 'a', 'c', 'k', 0, 0, 0, 0, 0, 0, rfFlipped};
  EXPECT_EQ(stream.Bytes(), expected);
  EXPECT_EQ(Room.GetCaption(), "");
}

TEST_F(RoomTest, RecordMatchesFrameSetsByPositionAndKeepsFlagOne) {
  TRoom saved("hall");
  saved.AddFrameSet(std::make_unique<TFrameSet>("a", &Library, "clock", 10, 3, TPoint{1, 1}));
  saved.AddFrameSet(std::make_unique<TFrameSet>("b", &Library, "clock", 10, 3, TPoint{2, 2}));
  saved.FrameSets.Lookup("b")->CurrentFrame = 2;
  TMemoryStream stream;
  saved.SaveToStream(stream);

  Room.AddFrameSet(std::make_unique<TFrameSet>("x", &Library, "words", 16, 2, TPoint{}));
  Room.AddFrameSet(std::make_unique<TFrameSet>("y", &Library, "words", 16, 2, TPoint{}));
  Room.RoomFlags = rfKeep;
  stream.Seek(0);
  Room.LoadFromStream(stream);
  // The record of saved carries no rfKeep, so the bit must come from the room that is loading.
  EXPECT_EQ(Room.RoomFlags, rfKeep);
  // Frame sets pair up by their place in the list, not by name: the second record, B, lands in y
  // and replaces its ID, frame and position but not its image name.
  auto* second = static_cast<TFrameSet*>(Room.FrameSets.Tail());
  EXPECT_EQ(second->ID, "B");
  EXPECT_EQ(second->CurrentFrame, 2);
  EXPECT_EQ(second->Position, (TPoint{2, 2}));
  EXPECT_EQ(second->ImageName, "words");
}

TEST_F(RoomTest, ShowDrawsTheBackgroundAsTheFlagsSayAndLeaveLetsItGo) {
  EXPECT_THROW(Room.Show(nullptr), StdException);
  Room.SetImageName("back");
  Room.Show(&Work());
  EXPECT_EQ(Work().GetPixel({0, 0}), 40);
  EXPECT_EQ(Work().GetPixel({32, 0}), 20);
  EXPECT_NE(Room.RoomFlags & rfShown, 0);
  ASSERT_NE(Room.GetImageNode(), nullptr);

  Room.RoomFlags |= rfMirrored;
  Room.Show(&Work());
  EXPECT_EQ(Work().GetPixel({0, 0}), 20);  // the right edge's square
  Room.Leave();
  EXPECT_EQ(Room.RoomFlags & rfShown, 0);
  EXPECT_EQ(Room.GetImageNode(), nullptr);
  EXPECT_EQ(Library.LoadedImages.Count(), 2);  // the canvas and the work surface only
}

}  // namespace
}  // namespace vrell::testing
