// Loading a game from the disk-operations room replaces all four pictures;
// what the child sees must follow.

#include <gtest/gtest.h>

#include "coloring/vrell_room.h"
#include "invariants.h"
#include "real_game.h"

namespace vrell::testing {
namespace {

TEST_F(RealGameTest, LoadingAGameRedrawsEveryThumbnail) {
  Start();
  ASSERT_TRUE(Game().Save("3"));  // four empty pictures
  Click(100, 100);                // the title leads to picture 1
  Ticks(2);
  Click(426, 131);  // an object button
  Ticks(2);
  ASSERT_EQ(coloring::PictureRoom(Game(), 1)->Picture().ObjectCount(), 1);
  Game().GoRoom("DISKOPS");  // where games are loaded
  const auto paintsBefore = UI.Thumbs[0].Copies.size();

  ASSERT_TRUE(Game().Load("3"));
  EXPECT_EQ(soak::CheckRendering(Game()), "");
  EXPECT_GT(UI.Thumbs[0].Copies.size(), paintsBefore);  // and shown on the screen
}

}  // namespace
}  // namespace vrell::testing
