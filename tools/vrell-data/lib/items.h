#pragma once
// The 40 coloring items: 8 backgrounds (items 0 to 7) and 32 objects (8 to
// 39), where their art lies, where each object sits in its sheets, and the
// plain test items that stand in for art not drawn yet.

#include <optional>
#include <string>

#include "raster.h"

namespace vrell::pipeline {

constexpr int kItemCount = 40;
constexpr int kFirstObject = 8;
constexpr int kPictureWidth = 376;
constexpr int kPictureHeight = 225;

// Areas smaller than these are wedges between lines, not regions.
constexpr int kSpeckAreaFull = 8;
constexpr int kSpeckAreaHalf = 4;

struct TItemRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

constexpr bool IsBackground(int item) {
  return item < kFirstObject;
}
// Where object Item (8 to 39) lies in its full-size sheet; in the half-size
// sheet each corner is halved.
TItemRect ObjectRect(int item);
TItemRect HalfRect(const TItemRect& rect);
// The object sheet (0 to 3) of an object.
constexpr int SheetOf(int item) {
  return (item - kFirstObject) / 8;
}
// Library names: "vrlobjs1", ... for the sheets, "vrlbg1" / "vrlbg1m" for
// the backgrounds.
std::string SheetName(int sheet, bool half);
std::string BackgroundName(int item, bool plain);

// The art file of an item under assets/items: bgN.svg, objNN.svg and
// objNN-half.svg.
std::string ItemFileName(int item, bool half);

// An item's pixels after rasterizing: outlines 40, regions blank (217 for
// backgrounds, 255 for objects), see-through 217; specks already outline.
struct TItemArt {
  int Item = 0;
  bool Fixture = false;  // a test item standing in for missing art
  std::string Name;      // for messages: the art file, or "fixture"
  TRaster Full;
  TRaster Half;  // objects only
};

std::uint8_t BlankColor(int item);

// The art of Item from ItemsDir when its files are there (both sizes for an
// object), else the test item.
TItemArt LoadItemArt(const std::string& itemsDir, int item);
TItemArt FixtureItemArt(int item);
// The SVG source of a test item (exposed for tests).
std::string FixtureItemSvg(int item, bool half);

}  // namespace vrell::pipeline
