// The automatic save is read at every start. A damaged one must leave a
// game that starts and plays, and must itself be kept, never overwritten.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/stream.h"
#include "coloring/vrell_room.h"
#include "real_game.h"

namespace vrell::testing {
namespace {

using coloring::TVrellRoom;

class DamagedAutosaveTest : public RealGameTest {
 protected:
  TVrellRoom& Picture(int n) { return *coloring::PictureRoom(Game(), n); }
  // From the title into picture 1, where a panel button places an object.
  void PlaceAnObject() {
    Click(100, 100);
    Ticks(2);
    Click(426, 131);
    Ticks(2);
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : UI.Boxes)
      texts.push_back(box.Text);
    return texts;
  }
};

TEST_F(DamagedAutosaveTest, IsKeptAsideAndTheGameStartsAfreshAndPlays) {
  Start();
  PlaceAnObject();
  ASSERT_EQ(Picture(1).Picture().ObjectCount(), 1);
  Close();
  const auto good = ReadWholeFile(SlotFile());
  // Cut short in the middle of the pictures: a damaged picture record.
  const std::vector<std::uint8_t> damaged(good.begin(), good.begin() + good.size() * 2 / 3);
  WriteWholeFile(SlotFile(), damaged);

  Start();
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Error);
  const std::string kept = SlotFile() + ".damaged";
  EXPECT_EQ(UI.Boxes[0].Text, "Saved game is damaged.\r\n\r\nIt has been kept as \"" + kept +
                                  "\". The pictures start afresh.");
  EXPECT_FALSE(FileExists(SlotFile()));
  EXPECT_EQ(ReadWholeFile(kept), damaged);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(Picture(n).Picture().ObjectCount(), 0) << n;
  EXPECT_EQ(Game().CurrentRoom->ID, "TITLE");

  PlaceAnObject();
  EXPECT_EQ(Game().CurrentRoom->ID, "VRELL1");
  EXPECT_EQ(Picture(1).Picture().ObjectCount(), 1);
  Close();

  // The next start reads the new automatic save without a word.
  UI.Boxes.clear();
  Start();
  EXPECT_TRUE(UI.Boxes.empty()) << BoxTexts()[0];
  EXPECT_EQ(Picture(1).Picture().ObjectCount(), 1);
  Close();

  // Another damaged save is kept beside the first, which stays as it was.
  auto cutAgain = ReadWholeFile(SlotFile());
  cutAgain.resize(cutAgain.size() - 40);
  WriteWholeFile(SlotFile(), cutAgain);
  UI.Boxes.clear();
  Start();
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_NE(UI.Boxes[0].Text.find("\"" + kept + "2\""), std::string::npos) << UI.Boxes[0].Text;
  EXPECT_EQ(ReadWholeFile(kept + "2"), cutAgain);
  EXPECT_EQ(ReadWholeFile(kept), damaged);
  EXPECT_EQ(Picture(1).Picture().ObjectCount(), 0);
}

TEST_F(DamagedAutosaveTest, WrongHeaderIsKeptAsideSilentlyAndSurvivesTheNextClose) {
  Start();
  PlaceAnObject();
  Close();
  auto bytes = ReadWholeFile(SlotFile());
  bytes[3] = 2;  // a format version this program does not know
  WriteWholeFile(SlotFile(), bytes);

  UI.Boxes.clear();
  Start();
  EXPECT_TRUE(UI.Boxes.empty());
  EXPECT_FALSE(FileExists(SlotFile()));
  EXPECT_EQ(ReadWholeFile(SlotFile() + ".damaged"), bytes);
  EXPECT_EQ(Picture(1).Picture().ObjectCount(), 0);
  Close();
  EXPECT_TRUE(FileExists(SlotFile()));
  EXPECT_EQ(ReadWholeFile(SlotFile() + ".damaged"), bytes);
}

}  // namespace
}  // namespace vrell::testing
