#pragma once
// Where a small window opens over the game: the instructions window stays
// on top of the game window, so it goes where it hides as little of the
// game's controls as it can. The place found always puts the whole window
// inside the area when it fits there.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace vrell {

// The controls a window over the game should leave clear, on the screen:
// the Kept ones (undo and redo) stay reachable wherever any place allows it,
// the Others as far as can be.
struct TControlsToClear {
  std::vector<QRect> Kept;
  std::vector<QRect> Others;
};

// The top left corner of a window of Size inside Area. The places tried are
// Margin inside the area's corners and Margin beside each control (kept
// inside the area); of those, the one that covers no kept control where one
// does, then the fewest controls, then the least of their area; of equal
// ones the place nearest the area's top right corner.
QPoint PlaceClearOf(QSize size, const QRect& area, const TControlsToClear& controls, int margin);

}  // namespace vrell
