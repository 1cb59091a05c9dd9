/*
 * Flips x positions inside a container; a second call flips them back, so call it once after
 * placing the children.
 */
#include "app/mirror.h"

#include <QWidget>

namespace vrell {

// A child 30 wide at 10 in a width of 100 goes to 60.
int MirroredX(int x, int child, int width) {
  return width - x - child;
}

void MirrorChildPositions(QWidget& container) {
  if (container.layoutDirection() != Qt::RightToLeft) return;
  for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A window's position is not relative to the container.
    if (child->isWindow()) continue;
    child->move(MirroredX(child->x(), child->width(), container.width()), child->y());
    MirrorChildPositions(*child);
  }
}

}  // namespace vrell
