#pragma once
// The library palette as the pipeline sees it: 256 colours with the names of
// the GIMP palette file, and the lookups that turn source colours into
// palette indices.

#include <array>
#include <cstdint>
#include <string>

namespace vrell::pipeline {

// Indices with a fixed role in the coloring toy.
constexpr std::uint8_t kOutline = 40;
constexpr std::uint8_t kSelectionFrame = 125;
constexpr std::uint8_t kBlankBackground = 217;  // also the see-through index of objects
constexpr std::uint8_t kBlankObject = 255;
constexpr std::uint8_t kDiskOpsRoom = 208;
constexpr std::uint8_t kEmptyIcon = 62;

struct TRgb {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

std::string FormatRgb(TRgb color);  // "#rrggbb"

class TPalette {
 public:
  // Reads a GIMP palette of exactly 256 colours (the tools' shared reader).
  static TPalette Load(const std::string& fileName);

  TRgb Color(int index) const { return Colors_[index]; }
  const std::array<TRgb, 256>& Colors() const { return Colors_; }

  // The index of exactly Color, or -1. Where several entries share a colour
  // the one inside 10..245 (entries a palette display cannot take away) with
  // the lowest number wins; Avoid is never chosen.
  int Find(TRgb color, int avoid = -1) const;

  // The entry nearest to (R, G, B) among those Usable allows.
  template <typename Usable>
  std::uint8_t Nearest(double r, double g, double b, Usable usable) const {
    int best = 0;
    double bestDistance = 1e30;
    for (int i = 0; i < 256; ++i) {
      if (!usable(i)) continue;
      // Weighted as the eye weighs the channels, so greys stay grey.
      const double dr = Colors_[i].R - r, dg = Colors_[i].G - g, db = Colors_[i].B - b;
      const double distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return static_cast<std::uint8_t>(best);
  }

 private:
  std::array<TRgb, 256> Colors_{};
};

// Indices a random fill can give a region (every one but the four with a
// fixed role in the toy).
constexpr bool IsRandomFillColor(int index) {
  return index != kOutline && index != kSelectionFrame && index != kBlankBackground &&
         index != kBlankObject;
}

}  // namespace vrell::pipeline
