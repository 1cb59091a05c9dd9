#pragma once
// A drawing target that takes 8-bit palette-indexed pixels and shows them
// through the colour table selected into it: the game view, a thumbnail box.

#include <array>
#include <cstdint>

namespace vrell {

struct TPaletteEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Flags = 0;
  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

using TPaletteEntries = std::array<TPaletteEntry, 256>;

// A colour table that can be selected into a device.
struct TPlatformPalette {
  TPaletteEntries Entries{};
};

// Where the pixels of a bitmap row lie: rows bottom-up, each Stride bytes
// (Width rounded up to a multiple of 4), pixel values palette indices.
struct TIndexedBitmap {
  const std::uint8_t* Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

class IPaletteDevice {
 public:
  virtual ~IPaletteDevice() = default;

  // Selects Palette (null: none) for the copies that follow and returns the
  // one selected before, so callers can put it back.
  virtual const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) = 0;

  // Copies a Width x Height piece of Source to (DestX, DestY) at the same
  // size. SourceX is counted from the left column, SourceY in rows above the
  // bitmap's bottom row (bottom-up coordinates). Returns the rows copied.
  virtual int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                          const TIndexedBitmap& source) = 0;
};

// What the screen says about its palette.
class IDisplay {
 public:
  virtual ~IDisplay() = default;
  // Bits per pixel times planes of the screen.
  virtual int ColorDepth() const = 0;
  // Entries the display keeps for itself (20 on a palette display), or 0
  // when it has no fixed palette entries (true-colour screens).
  virtual int ReservedPaletteEntries() const = 0;
  // The display's current 256 palette entries.
  virtual TPaletteEntries SystemPaletteEntries() const = 0;
};

}  // namespace vrell
