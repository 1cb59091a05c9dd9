#include "items.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "palette.h"
#include "regions.h"
#include "svg_render.h"

namespace vrell::pipeline {
namespace {

// Left, top, right, bottom of objects 8 to 39 in their full-size sheets.
constexpr std::array<TItemRect, 32> kObjectRects{{
    {168, 131, 261, 260}, {174, 0, 267, 131},   {0, 304, 138, 425},   {76, 0, 174, 94},
    {0, 0, 76, 98},       {138, 323, 271, 391}, {168, 260, 259, 323}, {0, 98, 168, 304},
    {0, 214, 212, 395},   {212, 259, 257, 304}, {0, 395, 175, 507},   {175, 395, 327, 493},
    {212, 203, 324, 259}, {0, 80, 159, 214},    {0, 0, 142, 80},      {159, 0, 316, 203},
    {154, 0, 298, 144},   {154, 266, 271, 316}, {0, 0, 154, 152},     {0, 152, 226, 265},
    {0, 266, 154, 344},   {0, 344, 135, 385},   {226, 144, 296, 257}, {154, 316, 199, 361},
    {150, 0, 215, 65},    {150, 66, 222, 120},  {54, 158, 185, 333},  {0, 158, 53, 350},
    {0, 392, 160, 436},   {54, 334, 223, 392},  {160, 392, 216, 458}, {0, 0, 149, 158},
}};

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

TRaster Rasterize(const TSvgPixels& pixels, int item, const std::string& name, bool half) {
  TRaster raster = MapItemColors(pixels, name, BlankColor(item));
  RemoveSpecks(raster, BlankColor(item), kOutline, half ? kSpeckAreaHalf : kSpeckAreaFull);
  return raster;
}

}  // namespace

TItemRect ObjectRect(int item) {
  return kObjectRects.at(item - kFirstObject);
}

TItemRect HalfRect(const TItemRect& rect) {
  return {rect.Left / 2, rect.Top / 2, rect.Right / 2, rect.Bottom / 2};
}

std::string SheetName(int sheet, bool half) {
  static const char kDigits[] = "12564387";
  return std::string("vrlobjs") + kDigits[(half ? 4 : 0) + sheet];
}

std::string BackgroundName(int item, bool plain) {
  return "vrlbg" + std::to_string(item + 1) + (plain ? "m" : "");
}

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
  const int full = IsBackground(item) ? kPictureWidth : ObjectRect(item).Width();
  const int fullHeight = IsBackground(item) ? kPictureHeight : ObjectRect(item).Height();
  const int columns = IsBackground(item) ? 2 + item % 3 : 1 + item % 3;
  const int rows = IsBackground(item) ? 2 : (fullHeight >= 60 ? 2 : 1);
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" shape-rendering=\"crispEdges\">";
  svg << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"#000000\"/>";
  svg << "<rect x=\"" << line << "\" y=\"" << line << "\" width=\"" << w - 2 * line
      << "\" height=\"" << h - 2 * line << "\" fill=\"#ffffff\"/>";
  for (int c = 1; c < columns; ++c) {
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
