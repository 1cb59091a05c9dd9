/*
 * Snaps the area's top-left corner down to the tile grid, then steps by whole tiles until the
 * right and bottom edges are reached.
 */
#include "image/tile_bg.h"

namespace vrell {

namespace {

// Rounds down to a multiple of Size, also for areas left of or above the
// control.
std::int32_t AlignDown(std::int32_t value, std::int32_t size) {
  // The remainder takes the sign of value, so -5 with size 32 gives -5, raised to 27, and the
  // result is -32, not 0.
  std::int32_t rest = value % size;
  if (rest < 0) rest += size;
  return value - rest;
}

}  // namespace

TPoint FirstTileOrigin(const TRect& area, std::int32_t tileWidth, std::int32_t tileHeight) {
  if (tileWidth <= 0 || tileHeight <= 0) return {area.Left, area.Top};
  return {AlignDown(area.Left, tileWidth), AlignDown(area.Top, tileHeight)};
}

std::vector<TPoint> TileOrigins(const TRect& area, std::int32_t tileWidth,
                                std::int32_t tileHeight) {
  std::vector<TPoint> origins;
  if (tileWidth <= 0 || tileHeight <= 0 || IsRectEmpty(area)) return origins;
  const TPoint first = FirstTileOrigin(area, tileWidth, tileHeight);
  // Right and Bottom are exclusive: Left 10, Right 64 and width 32 give 0 and 32.
  for (std::int32_t y = first.Y; y < area.Bottom; y += tileHeight) {
    for (std::int32_t x = first.X; x < area.Right; x += tileWidth)
      origins.push_back({x, y});
  }
  return origins;
}

}  // namespace vrell
