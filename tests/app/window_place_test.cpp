// The place of the instructions window: clear of the game's controls where
// it can be, else covering the fewest and never undo and redo while a place
// leaves them clear.

#include <gtest/gtest.h>

#include "app/window_place.h"

namespace vrell {
namespace {

TEST(WindowPlace, ClearOfTheControlsWhereItCanBeElseCoveringTheFewest) {
  const struct {
    const char* Name;
    QRect Area;
    TControlsToClear Controls;
    int Margin;
    QPoint At;
  } cases[] = {
      {"nothing in the way: the top right corner", {0, 0, 1000, 800}, {}, 10, {790, 10}},
      {"on a second screen: its own corner", {1920, 0, 1024, 768}, {}, 20, {2724, 20}},
      {"a kept control there: the nearest clear place, below it",
       {0, 0, 1000, 800},
       {{{850, 20, 40, 40}}, {}},
       10,
       {790, 70}},
      {"the picture from edge to edge but for a strip on the left",
       {0, 0, 1000, 800},
       {{}, {{220, 0, 780, 800}}},
       10,
       {10, 10}},
      // Every place covers the left control; of those clear of the kept one
      // the one covering least of it.
      {"no clear place: one control, the least of it, the kept one clear",
       {0, 0, 300, 200},
       {{{250, 0, 50, 50}}, {{0, 0, 150, 200}}},
       0,
       {100, 50}},
      {"a window wider than the screen: at its left edge", {0, 0, 150, 300}, {}, 10, {0, 10}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceClearOf({200, 100}, c.Area, c.Controls, c.Margin), c.At) << c.Name;
}

}  // namespace
}  // namespace vrell
