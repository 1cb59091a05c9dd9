#pragma once
// What must hold in the running game after every complete event of the
// soak: the coloring rooms' own invariants (icon cells, selection, button
// states, counts), agreement between each picture and its object list,
// and a bounded number of library images in use. The deep checks (chart,
// screen and thumbnail against a fresh rendering) cost more and run when
// asked.

#include <string>

namespace vrell {
class TWorld;
}

namespace vrell::soak {

// The first broken invariant, or "" when all hold.
std::string CheckGame(const TWorld& world);
// Every picture's chart answers only with its own objects, the current
// picture on the screen and every thumbnail equal fresh renderings; the
// first difference, or "".
std::string CheckRendering(TWorld& world);

}  // namespace vrell::soak
