#pragma once
// Where the 40 paintable items come from and the palette indices that have a
// fixed role in the coloring toy. Items 0 to 7 are backgrounds, each a whole
// 376 x 225 library image; items 8 to 39 are objects cut from four sheets,
// each sheet in a full-size and a half-size version.

#include <cstdint>
#include <string>

#include "base/geometry.h"

namespace vrell::coloring {

constexpr int kPictureWidth = 376;
constexpr int kPictureHeight = 225;

constexpr std::uint8_t kLastBackground = 7;
constexpr std::uint8_t kFirstObject = 8;
constexpr std::uint8_t kLastObject = 39;

// Blank background region, and the see-through index of every object image.
constexpr std::uint8_t kBackgroundBlank = 217;
constexpr std::uint8_t kSeeThrough = 217;
constexpr std::uint8_t kObjectBlank = 255;
constexpr std::uint8_t kSelectionFrameColor = 125;
// Never painted at random, like the three indices above.
constexpr std::uint8_t kReservedColor = 40;

constexpr bool IsObjectItem(int itemNo) {
  return itemNo >= kFirstObject && itemNo <= kLastObject;
}

// The object's rectangle in its full-size sheet; the empty rectangle for a
// number that is not an object.
TRect ObjectRect(int itemNo);
// The rectangle in the half-size sheet: each corner halved, not the size.
TRect HalfRect(const TRect& full);
// "vrlobjs" and the sheet's character; empty for a number that is not an
// object.
std::string SheetName(int itemNo, bool half);
// "vrlbg", BgNo + 1, and "m" for the plain variant.
std::string BackgroundName(int bgNo, bool plain);
// The names the name table gives the items: "soft1" to "soft8" and
// "bright1" to "bright8" for colour button Col (1 to 8) of either bank,
// "bg1" to "bg8" for background BgNo (0 to 7), "obj08" to "obj39" for an
// object.
std::string ColorItemName(bool bright, int col);
std::string BackgroundItemName(int bgNo);
std::string ObjectItemName(int itemNo);

// A palette index other than 40, 125, 217 and 255, from the program's one
// random generator.
std::uint8_t RandomColor();

}  // namespace vrell::coloring
