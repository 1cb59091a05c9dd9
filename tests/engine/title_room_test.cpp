/*
 * Plays the title room inside a started game and checks when it steps, what it draws and how it
 * gives way to the first picture. Time moves through the fixture's step, a world tick followed by
 * an idle call; leaving the idle call out stands for a busy program.
 */
#include "engine/title_room.h"

#include "engine/game_fixture.h"
#include "image/image_data.h"

namespace vrell::testing {
namespace {

class TitleRoomTest : public GameTest {
 protected:
  TTitleRoom& Title() { return Room<TTitleRoom>("TITLE"); }
  // One tick of the world, then the idle hook as the message loop runs it.
  void Step(bool idle = true) {
    Game().Tick(1);
    if (idle) Core->AppIdle();
  }
};

TEST_F(TitleRoomTest, StepsFollowTheShrinkingDelaysThenThePictureRoom) {
  StartGame();
  std::vector<int> stepTicks;
  int pictureTick = -1;
  while (Game().Ticks < 500 && pictureTick < 0) {
    const int before = Title().GetStep();
    // Read before the tick moves the clock, so a change is booked under the tick in which it
    // happened.
    const int now = Game().Ticks;
    Step();
    if (Title().GetStep() != before) stepTicks.push_back(now);
    if (Current() == "VRELL1") pictureTick = now;
  }
  // The gaps shrink by one from 13 to 4: 40 + 13 = 53, 53 + 12 = 65, down to 121 + 4 = 125. The
  // picture follows 300 ticks after the last step.
  EXPECT_EQ(stepTicks, (std::vector<int>{40, 53, 65, 76, 86, 95, 103, 110, 116, 121, 125}));
  EXPECT_EQ(pictureTick, 425);
  EXPECT_EQ(Core->SelectedPic(), 1);
  EXPECT_EQ(LastCaption(), "Picture one");
  // Only a child's click on the title sounds.
  EXPECT_TRUE(UI.Sounds.Heard.empty());
}

TEST_F(TitleRoomTest, TitleWaitsForAnActiveIdleWindow) {
  StartGame();
  UI.Active = false;
  while (Game().Ticks <= 120)
    Step();
  EXPECT_EQ(Title().GetStep(), 0);
  UI.Active = true;
  while (Game().Ticks <= 160)
    Step();  // retried every 40 ticks while inactive
  EXPECT_EQ(Title().GetStep(), 1);
  const int at = Game().Ticks;
  // The second step falls due at 173, 13 ticks after the first at 160, so these 20 ticks reach
  // past it.
  while (Game().Ticks < at + 20)
    Step(false);  // busy: retried every 2 ticks
  EXPECT_EQ(Title().GetStep(), 1);
}

TEST_F(TitleRoomTest, WordsAppearWithTheirSteps) {
  StartGame();
  TKP8ImageData& work = *Game().WorkSurface;
  const auto word = [&](const char* name) { return Title().FrameSets.Lookup(name)->CurrentFrame; };
  while (Title().GetStep() < 5)
    Step();
  EXPECT_EQ(word("WEMP"), 1);
  EXPECT_EQ(word("VRELL"), 0);
  EXPECT_EQ(work.GetPixel({10, 10}), 130);  // the shown look of "words"
  while (Title().GetStep() < 11)
    Step();
  EXPECT_EQ(word("VRELL"), 1);
  EXPECT_EQ(word("GLORB"), 1);
  EXPECT_EQ(work.GetPixel({185, 15}), 100);  // the whole title picture
  EXPECT_EQ(work.GetPixel({186, 15}), 101);
}

TEST_F(TitleRoomTest, StartBoxSkipsToTheFirstPicture) {
  StartGame();
  Click(450, 290);
  EXPECT_EQ(Current(), "VRELL1");
  EXPECT_EQ(Core->SelectedPic(), 1);
  EXPECT_EQ(Title().GetStep(), 0);
}

TEST_F(TitleRoomTest, ComingBackShowsTheWholeTitleAtOnce) {
  StartGame();
  while (Title().GetStep() < 2)
    Step();
  Click(450, 290);
  ASSERT_EQ(Current(), "VRELL1");
  ASSERT_TRUE(Game().Save("5"));
  EXPECT_EQ(Current(), "TITLE");
  // The title jumps to its last step instead of going on from step 2, and no timed script is left
  // to carry it further.
  EXPECT_EQ(Title().GetStep(), 11);
  EXPECT_TRUE(Title().TimedScripts.IsEmpty());
  for (const char* name : {"WEMP", "VRELL", "GLORB"}) {
    EXPECT_EQ(Title().FrameSets.Lookup(name)->CurrentFrame, 1) << name;
  }
  EXPECT_EQ(Game().WorkSurface->GetPixel({185, 15}), 100);
}

}  // namespace
}  // namespace vrell::testing
