#pragma once
// Windows placed by absolute positions read right to left in a right-to-left
// language: Qt mirrors layouts, not positions, so these are mirrored here.

class QWidget;

namespace vrell {

// Moves every child of Container (and their children, for frames that
// place their own) to the mirror position across Container's width, when
// Container is laid out right to left; otherwise leaves them.
void MirrorChildPositions(QWidget& container);

// X mirrored across a container Width wide, for a widget Child wide.
int MirroredX(int x, int child, int width);

}  // namespace vrell
