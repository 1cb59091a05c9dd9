#pragma once
// The 4-connected area fill over rows of bytes.

#include <cstdint>

#include "base/geometry.h"

namespace vrell {

// Recolours with Color every pixel of the colour of (X, Y) that is joined to
// it through left, right, up and down neighbours of that colour. Rows[y] is
// the address of row y. Returns the rectangle around the changed pixels, or
// (Width, Height, 0, 0) when nothing changed. The work list lives on the heap,
// so no area is too large.
TRect FillArea(std::uint8_t* const* rows, std::int32_t width, std::int32_t height, TPoint seed,
               std::uint8_t color);

}  // namespace vrell
