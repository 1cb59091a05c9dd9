/*
 * Picks a window's place by trying a grid of candidates and keeping the cheapest. Each control
 * adds two x and two y values to the corner ones, and every x is paired with every y, so three
 * controls give 8 x 8 places.
 */
#include "app/window_place.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace vrell {

namespace {

std::int64_t Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : std::int64_t{both.width()} * both.height();
}

// Low when the window is wider than the room it has.
int Within(int value, int low, int high) {
  // std::clamp needs low not above high, so the reversed case is handled first.
  return high < low ? low : std::clamp(value, low, high);
}

}  // namespace

QPoint PlaceClearOf(QSize size, const QRect& area, const TControlsToClear& controls, int margin) {
  const int w = size.width(), h = size.height();
  // QRect's right() is the last pixel inside, hence the + 1. An area of x 0 to 999, margin 10 and
  // width 200 give 790, leaving 10 pixels free.
  std::vector<int> xs = {area.right() + 1 - margin - w, area.left() + margin};
  std::vector<int> ys = {area.top() + margin, area.bottom() + 1 - margin - h};
  for (const std::vector<QRect>* list : {&controls.Kept, &controls.Others}) {
    for (const QRect& control : *list) {
      xs.push_back(control.left() - margin - w);
      xs.push_back(control.right() + 1 + margin);
      ys.push_back(control.top() - margin - h);
      ys.push_back(control.bottom() + 1 + margin);
    }
  }
  const auto inside = [&](int x, int y) {
    return QPoint(Within(x, area.left(), area.right() + 1 - w),
                  Within(y, area.top(), area.bottom() + 1 - h));
  };
  const QPoint topRight = inside(xs[0], ys[0]);
  // Kept controls covered, controls covered, area covered, distance.
  using TCost = std::tuple<int, int, std::int64_t, std::int64_t>;
  const auto cost = [&](QPoint at) {
    const QRect place(at, size);
    TCost c{0, 0, 0, 0};
    for (const QRect& control : controls.Kept) {
      if (!place.intersects(control)) continue;
      ++std::get<0>(c);
      // A kept control counts in both totals.
      ++std::get<1>(c);
      std::get<2>(c) += Overlap(place, control);
    }
    for (const QRect& control : controls.Others) {
      if (!place.intersects(control)) continue;
      ++std::get<1>(c);
      std::get<2>(c) += Overlap(place, control);
    }
    const QPoint away = at - topRight;
    std::get<3>(c) = std::int64_t{away.x()} * away.x() + std::int64_t{away.y()} * away.y();
    return c;
  };
  QPoint best = topRight;
  TCost bestCost = cost(best);
  for (int x : xs) {
    for (int y : ys) {
      const QPoint at = inside(x, y);
      const TCost c = cost(at);
      // Tuples compare from the first field on, so a later field matters only when the earlier
      // ones are equal.
      if (c < bestCost) {
        best = at;
        bestCost = c;
      }
    }
  }
  return best;
}

}  // namespace vrell
