/*
 * Maps item numbers to sheet rectangles, image names and name-table entries, and picks random
 * paint colours. Object numbers are checked and give an empty result when out of range; background
 * numbers are used as they come.
 */
#include "coloring/catalogue.h"

#include <array>
#include <string>

#include "base/random.h"

namespace vrell::coloring {

namespace {

// Indexed by item number minus 8. Sheets follow one another in runs of eight entries, which
// SheetName relies on.
constexpr std::array<TRect, 32> kObjectRects = {{
    {168, 131, 261, 260}, {174, 0, 267, 131},   {0, 304, 138, 425},   {76, 0, 174, 94},
    {0, 0, 76, 98},       {138, 323, 271, 391}, {168, 260, 259, 323}, {0, 98, 168, 304},
    {0, 214, 212, 395},   {212, 259, 257, 304}, {0, 395, 175, 507},   {175, 395, 327, 493},
    {212, 203, 324, 259}, {0, 80, 159, 214},    {0, 0, 142, 80},      {159, 0, 316, 203},
    {154, 0, 298, 144},   {154, 266, 271, 316}, {0, 0, 154, 152},     {0, 152, 226, 265},
    {0, 266, 154, 344},   {0, 344, 135, 385},   {226, 144, 296, 257}, {154, 316, 199, 361},
    {150, 0, 215, 65},    {150, 66, 222, 120},  {54, 158, 185, 333},  {0, 158, 53, 350},
    {0, 392, 160, 436},   {54, 334, 223, 392},  {160, 392, 216, 458}, {0, 0, 149, 158},
}};

// Sheet characters: full-size sheets 0 to 3, then half-size sheets 0 to 3.
constexpr char kSheetChars[] = "12564387";

}  // namespace

TRect ObjectRect(int itemNo) {
  if (!IsObjectItem(itemNo)) return {};
  return kObjectRects[itemNo - kFirstObject];
}

TRect HalfRect(const TRect& full) {
  // Item 8 spans 131 to 260 down its sheet, a height of 129. Halved corners give 65 to 130, a
  // height of 65, where halving the size would give 64.
  return {full.Left / 2, full.Top / 2, full.Right / 2, full.Bottom / 2};
}

std::string SheetName(int itemNo, bool half) {
  if (!IsObjectItem(itemNo)) return {};
  // Item 25 gives (25 - 8) / 8 = 2; its half-size version takes character 4 + 2, so the name is
  // "vrlobjs8".
  const int sheet = (itemNo - kFirstObject) / 8;
  return std::string("vrlobjs") + kSheetChars[(half ? 4 : 0) + sheet];
}

std::string BackgroundName(int bgNo, bool plain) {
  return "vrlbg" + std::to_string(bgNo + 1) + (plain ? "m" : "");
}

std::uint8_t RandomColor() {
  for (;;) {
    // Drawn again until the index is allowed, so one call may advance the shared generator by
    // several steps.
    const auto color = static_cast<std::uint8_t>(Random(256));
    if (color != kReservedColor && color != kSelectionFrameColor && color != kSeeThrough &&
        color != kObjectBlank) {
      return color;
    }
  }
}

std::string ColorItemName(bool bright, int col) {
  return (bright ? "bright" : "soft") + std::to_string(col);
}

std::string BackgroundItemName(int bgNo) {
  return "bg" + std::to_string(bgNo + 1);
}

std::string ObjectItemName(int itemNo) {
  return (itemNo < 10 ? "obj0" : "obj") + std::to_string(itemNo);
}

}  // namespace vrell::coloring
