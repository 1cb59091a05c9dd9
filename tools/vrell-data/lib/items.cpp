/*
 * Supplies the pixels of an item, at full size and for objects also at half size. LoadItemArt
 * renders the item's SVG files, or turns to FixtureItemArt, which renders SVG text generated here.
 * Both ways end in Rasterize, so test items get the same colour mapping and speck removal as drawn
 * art. Object sizes are taken from the program's rectangle table through ObjectRect, which keeps
 * the art and the sheets in step.
 */
#include "items.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "coloring/catalogue.h"
#include "palette.h"
#include "regions.h"
#include "svg_render.h"

namespace vrell::pipeline {
namespace {

// Backgrounds have one size, so the flag is ignored for them. For objects the corners are halved
// first, which can differ from halving the width: from 3 to 10 is 7 wide, and halved it runs from
// 1 to 5, which is 4.
int ItemWidth(int item, bool half) {
  if (IsBackground(item)) return kPictureWidth;
  const TItemRect rect = half ? HalfRect(ObjectRect(item)) : ObjectRect(item);
  return rect.Width();
}

int ItemHeight(int item, bool half) {
  if (IsBackground(item)) return kPictureHeight;
  const TItemRect rect = half ? HalfRect(ObjectRect(item)) : ObjectRect(item);
  return rect.Height();
}

// The colours must be mapped first, because RemoveSpecks looks for areas of the blank colour. The
// half size has a lower limit, so small regions are not lost there.
TRaster Rasterize(const TSvgPixels& pixels, int item, const std::string& name, bool half) {
  TRaster raster = MapItemColors(pixels, name, BlankColor(item));
  RemoveSpecks(raster, BlankColor(item), kOutline, half ? kSpeckAreaHalf : kSpeckAreaFull);
  return raster;
}

}  // namespace

TItemRect ObjectRect(int item) {
  // The program's own table, so the sheets and the program cannot disagree.
  const TRect rect = coloring::ObjectRect(item);
  // An empty rectangle from the table is taken to mean that the item is not an object.
  if (IsRectEmpty(rect)) throw TPipelineError("item " + std::to_string(item) + " is no object");
  return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

// Halving corners rather than sizes keeps rectangles that share an edge touching in the half-size
// sheet.
TItemRect HalfRect(const TItemRect& rect) {
  return {rect.Left / 2, rect.Top / 2, rect.Right / 2, rect.Bottom / 2};
}

std::string SheetName(int sheet, bool half) {
  // The first four digits name the full sheets, the last four the half-size ones: full sheet 2 is
  // vrlobjs5, half sheet 0 is vrlobjs4. The order is irregular, so the number cannot be computed
  // from the sheet.
  static const char kDigits[] = "12564387";
  return std::string("vrlobjs") + kDigits[(half ? 4 : 0) + sheet];
}

std::string BackgroundName(int item, bool plain) {
  return "vrlbg" + std::to_string(item + 1) + (plain ? "m" : "");
}

// Background files count from 1 and objects use the item number itself: item 0 is bg1.svg, item 8
// is obj08.svg. Both sizes of a background give the same name.
std::string ItemFileName(int item, bool half) {
  if (IsBackground(item)) return "bg" + std::to_string(item + 1) + ".svg";
  char name[32];
  std::snprintf(name, sizeof name, "obj%02d%s.svg", item, half ? "-half" : "");
  return name;
}

std::uint8_t BlankColor(int item) {
  return IsBackground(item) ? kBlankBackground : kBlankObject;
}

std::string FixtureItemSvg(int item, bool half) {
  // A framed box cut into compartments, plainly a stand-in. The half-size
  // box draws the same lines at the halved places, one pixel thinner.
  const int w = ItemWidth(item, half), h = ItemHeight(item, half);
  const int line = half ? 1 : 2;
  // Taken at full size even for the half-size box, so that both sizes derive their lines from the
  // same positions.
  const int full = IsBackground(item) ? kPictureWidth : ObjectRect(item).Width();
  const int fullHeight = IsBackground(item) ? kPictureHeight : ObjectRect(item).Height();
  // The item number varies the look: background 4 gets 2 + 1 = 3 columns, object 10 gets 1 + 1 =
  // 2.
  const int columns = IsBackground(item) ? 2 + item % 3 : 1 + item % 3;
  const int rows = IsBackground(item) ? 2 : (fullHeight >= 60 ? 2 : 1);
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" shape-rendering=\"crispEdges\">";
  // Black over the whole area with a white box inside leaves the outline border.
  svg << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"#000000\"/>";
  svg << "<rect x=\"" << line << "\" y=\"" << line << "\" width=\"" << w - 2 * line
      << "\" height=\"" << h - 2 * line << "\" fill=\"#ffffff\"/>";
  for (int c = 1; c < columns; ++c) {
    // With a full width of 60 and 3 columns the first line is at 20: it covers pixels 19 and 20 at
    // full size and pixel 10 at half size.
    const int x = full * c / columns;
    svg << "<rect x=\"" << (half ? x / 2 : x - 1) << "\" y=\"0\" width=\"" << line << "\" height=\""
        << h << "\" fill=\"#000000\"/>";
  }
  for (int r = 1; r < rows; ++r) {
    const int y = fullHeight * r / rows;
    svg << "<rect x=\"0\" y=\"" << (half ? y / 2 : y - 1) << "\" width=\"" << w << "\" height=\""
        << line << "\" fill=\"#000000\"/>";
  }
  svg << "</svg>";
  return svg.str();
}

TItemArt FixtureItemArt(int item) {
  TItemArt art{item, true, "fixture item " + std::to_string(item), {}, {}};
  art.Full = Rasterize(RenderSvgText(FixtureItemSvg(item, false), art.Name), item, art.Name, false);
  if (!IsBackground(item))
    art.Half = Rasterize(RenderSvgText(FixtureItemSvg(item, true), art.Name + " (half size)"), item,
                         art.Name, true);
  return art;
}

TItemArt LoadItemArt(const std::string& itemsDir, int item) {
  namespace fs = std::filesystem;
  const fs::path full = fs::path(itemsDir) / ItemFileName(item, false);
  const fs::path half = fs::path(itemsDir) / ItemFileName(item, true);
  // An object with just one of its two files becomes a test item as a whole, so its sizes never
  // mix drawn and test art.
  if (!fs::exists(full) || (!IsBackground(item) && !fs::exists(half))) return FixtureItemArt(item);
  TItemArt art{item, false, ItemFileName(item, false), {}, {}};
  // A scene may run on past the picture's edge; an object must stay inside
  // its rectangle, or part of it would be lost from the sheet.
  const TOverflow overflow = IsBackground(item) ? TOverflow::Clip : TOverflow::Refuse;
  art.Full = Rasterize(
      RenderSvgFile(full.string(), ItemWidth(item, false), ItemHeight(item, false), overflow), item,
      art.Name, false);
  if (!IsBackground(item))
    art.Half =
        Rasterize(RenderSvgFile(half.string(), ItemWidth(item, true), ItemHeight(item, true)), item,
                  ItemFileName(item, true), true);
  return art;
}

}  // namespace vrell::pipeline
