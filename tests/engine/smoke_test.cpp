/*
 * Starts the game, fails on any message box left by the start, then lets 430 ticks carry the title
 * into the first picture.
 */
#include "engine/game_fixture.h"

namespace vrell::testing {
namespace {

TEST_F(GameTest, StartsInTheTitleRoom) {
  StartGame();
  EXPECT_EQ(Current(), "TITLE");
  EXPECT_EQ(LastCaption(), "The title");
  for (const auto& box : UI.Boxes)
    ADD_FAILURE() << box.Text;
  Ticks(430);
  EXPECT_EQ(Current(), "VRELL1");
  EXPECT_EQ(Core->SelectedPic(), 1);
}

}  // namespace
}  // namespace vrell::testing
