#pragma once
// A surface's pixels packed in runs of one colour, to be put back exactly
// later. Line art is mostly long runs, so it packs to a small part of its
// size.
// Invariant: a block's Data unpacks to exactly Width x Height pixels.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/geometry.h"

namespace vrell {

class TKP8ImageData;

struct TPixelBlock {
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  bool Transparent = false;
  std::uint8_t TransparentIndex = 0;
  // Row by row: a run is a colour byte and a length byte (1 to 255); runs
  // never cross rows.
  std::vector<std::uint8_t> Data;

  // Packs every pixel of Surface.
  static std::shared_ptr<const TPixelBlock> Pack(TKP8ImageData& surface);
  // The same pixels and see-through setting.
  bool SameAs(const TPixelBlock& other) const;
  // Writes the pixels into Surface, which has this block's size; draws no
  // damage, since the surface is not on screen.
  void Unpack(TKP8ImageData& surface) const;
  // Unpack writing only the rows that differ; answers the rectangle of
  // Surface that changed (empty when none did).
  TRect UnpackChanges(TKP8ImageData& surface) const;
  std::size_t Bytes() const { return sizeof(TPixelBlock) + Data.capacity(); }
};

using TPixelBlockPtr = std::shared_ptr<const TPixelBlock>;

}  // namespace vrell
