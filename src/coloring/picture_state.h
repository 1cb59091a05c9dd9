#pragma once
// What a picture looks like at one moment, kept so that the picture can be
// put back exactly as it was: every object's pixels, regions, place, flags
// and stacking order, the background, and the cascade offset. Pixels are
// held run-length packed in immutable blocks that states share, so a state
// that differs from the one before by one filled region costs one packed
// object image and a few dozen bytes.
// Invariant: a block's Data unpacks to exactly Width x Height pixels.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"

namespace vrell {
class TKP8ImageData;
}

namespace vrell::coloring {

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

struct TObjectState {
  TPixelBlockPtr Pixels;
  std::vector<std::uint8_t> Map;  // the object's map record bytes
  TPoint Position;
  bool Mirrored = false;
  bool Half = false;
  bool Selected = false;
  // The live object this was taken from and its pixel version then: while
  // both still match, the object's pixels are known to equal Pixels.
  std::uint64_t Serial = 0;
  std::uint64_t PixelVersion = 0;

  // Everything a child can see, the selection frame aside.
  bool SameLook(const TObjectState& other) const {
    return Pixels == other.Pixels && Map == other.Map && Position == other.Position &&
           Mirrored == other.Mirrored && Half == other.Half;
  }
};

struct TPictureState {
  std::optional<TObjectState> Background;
  bool Plain = false;
  std::vector<TObjectState> Objects;  // bottom to top
  TPoint Cascade;

  // The same picture on screen, whichever object is selected.
  bool SameLook(const TPictureState& other) const;
};

}  // namespace vrell::coloring
