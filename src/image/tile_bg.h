#pragma once
// Which tiles of a tiled background cover a painted area. Tiles lie on a grid
// of the image size anchored at the control's top-left corner, so repainting
// any part of the control draws the same pixels as painting all of it.

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace vrell {

// The origin of the tile that holds the area's top-left pixel.
TPoint FirstTileOrigin(const TRect& area, std::int32_t tileWidth, std::int32_t tileHeight);

// The origins of every tile that overlaps Area, row by row from the top-left;
// none for an empty area or an empty tile.
std::vector<TPoint> TileOrigins(const TRect& area, std::int32_t tileWidth, std::int32_t tileHeight);

}  // namespace vrell
