#pragma once
// What a picture looks like at one moment, kept so that the picture can be
// put back exactly as it was: every object's pixels, regions, place, flags
// and stacking order, the background, and the cascade offset. Pixels are
// held run-length packed in immutable blocks that states share, so a state
// that differs from the one before by one filled region costs one packed
// object image and a few dozen bytes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "image/pixel_block.h"

namespace vrell::coloring {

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
