/*
 * Draws library images from the loaded item art: background variants, object sheets, the icon
 * sheet and the panel button faces. The Build functions take the complete item set and index it by
 * item number, so it must be in item order. Icons and faces shrink the art through DrawShrunk,
 * which averages in RGB and then returns to palette entries. RandomVariant serves both the
 * backgrounds and the faces; as its generator starts from the item number, a button shows the same
 * colours as the background it stands for.
 */
#include "derived_images.h"

#include <algorithm>
#include <cmath>

#include "regions.h"

namespace vrell::pipeline {
namespace {

// Includes the one-pixel frame, which leaves 17 x 17 pixels for the object.
constexpr int kIconSize = 19;
constexpr int kFaceWidth = 30;
constexpr int kFaceHeight = 27;

// A small fixed generator: the random look must not change between builds
// or standard libraries.
class TXorShift {
 public:
  // A zero state would stay zero for ever, since shifting and xoring zero gives zero.
  explicit TXorShift(std::uint32_t seed) : State_(seed != 0 ? seed : 1) {}
  // With shifts of 13, 17 and 5 a 32-bit state runs through all nonzero values before it repeats,
  // so it never reaches zero.
  std::uint32_t Next() {
    State_ ^= State_ << 13;
    State_ ^= State_ >> 17;
    State_ ^= State_ << 5;
    return State_;
  }

 private:
  std::uint32_t State_;
};

// Shrinks Source to fit a Width x Height box (keeping its proportions) and
// draws it centred on Dest at (X, Y). Each new pixel averages the source
// pixels it covers, outlines weighing triple so they survive the shrinking;
// where see-through pixels are the majority Dest shows. A grey average stays
// grey (the nearest neutral entry), so line art gets no stray tints.
void DrawShrunk(TRaster& dest, int x, int y, int width, int height, const TRaster& source,
                int seeThrough, const TPalette& palette) {
  // The smaller ratio makes both sides fit. A 76 x 60 source in a 17 x 17 box is limited by its
  // width, 17 / 76, and becomes 17 x 13, placed (17 - 13) / 2 = 2 rows down.
  const double scale = std::min(static_cast<double>(width) / source.Width,
                                static_cast<double>(height) / source.Height);
  // At least one pixel remains, however thin the source is.
  const int w = std::max(1, static_cast<int>(std::lround(source.Width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(source.Height * scale)));
  const int left = x + (width - w) / 2, top = y + (height - h) / 2;
  // One cell per target pixel, with three colour sums each. Seen counts all source pixels that
  // land there, covered and weight only those that are not see-through.
  std::vector<double> sum(static_cast<std::size_t>(w) * h * 3, 0), weight(sum.size() / 3, 0),
      seen(sum.size() / 3, 0), covered(sum.size() / 3, 0);
  for (int sy = 0; sy < source.Height; ++sy) {
    for (int sx = 0; sx < source.Width; ++sx) {
      // Each source pixel falls into exactly one target pixel: with 76 columns shrunk to 17,
      // column 4 goes to 0 and column 5 to 1.
      const int dx = std::min(w - 1, sx * w / source.Width);
      const int dy = std::min(h - 1, sy * h / source.Height);
      const std::size_t at = static_cast<std::size_t>(dy) * w + dx;
      seen[at] += 1;
      const std::uint8_t value = source.At(sx, sy);
      if (value == seeThrough) continue;
      const double k = value == kOutline ? 3.0 : 1.0;
      const TRgb c = palette.Color(value);
      sum[at * 3] += k * c.R, sum[at * 3 + 1] += k * c.G, sum[at * 3 + 2] += k * c.B;
      weight[at] += k;
      covered[at] += k;
    }
  }
  // The selection frame entry is kept out of both searches, so shrunk art never picks it, even
  // where it would be the closest match.
  auto neutral = [&](int i) {
    const TRgb c = palette.Color(i);
    return c.R == c.G && c.G == c.B && i != kSelectionFrame;
  };
  auto any = [](int i) { return i != kSelectionFrame; };
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      const std::size_t at = static_cast<std::size_t>(dy) * w + dx;
      // A source smaller than the box leaves some target pixels without any source pixel. They
      // must be skipped here, as the test below would let them through to a division by zero.
      if (!dest.Contains(left + dx, top + dy) || seen[at] == 0) continue;
      // Outlines count triple here too, while seen counts plain pixels. Of 16 pixels with 13
      // see-through, 3 outline pixels give 9 against 8 and are drawn; 2 would give 6 and Dest
      // would show. Passing this test also means that weight is above zero.
      if (covered[at] < seen[at] / 2) continue;
      const double r = sum[at * 3] / weight[at], g = sum[at * 3 + 1] / weight[at],
                   b = sum[at * 3 + 2] / weight[at];
      // Averages whose channels lie less than 8 apart count as grey: 120, 125, 127 does, 120, 125,
      // 128 does not.
      const bool grey = std::max({r, g, b}) - std::min({r, g, b}) < 8;
      dest.At(left + dx, top + dy) =
          grey ? palette.Nearest(r, g, b, neutral) : palette.Nearest(r, g, b, any);
    }
  }
}

// For the flat colours of cells, faces and edges; the search accepts only entries 10 to 245.
std::uint8_t Pick(const TPalette& palette, int r, int g, int b) {
  return palette.Nearest(r, g, b, [](int i) { return i >= 10 && i <= 245; });
}

}  // namespace

// Works on a copy: finds the blank regions, draws one colour for each and fills them in. Two
// regions may get the same colour, since the picks are independent.
TRaster RandomVariant(const TItemArt& background) {
  TRaster result = background.Full;
  const TRegionMap regions = LabelRegions(result, kBlankBackground);
  // Each background gets its own seed and so its own sequence.
  TXorShift random(0x5eed0000u + static_cast<std::uint32_t>(background.Item));
  std::vector<std::uint8_t> colors(regions.Regions.size());
  for (auto& color : colors) {
    std::uint32_t pick;
    // Rejected picks also use up numbers from the sequence, so a change to what IsRandomFillColor
    // accepts can alter the colours of later regions as well.
    do
      pick = random.Next() % 256;
    while (!IsRandomFillColor(static_cast<int>(pick)) || pick == 0);
    color = static_cast<std::uint8_t>(pick);
  }
  // Label runs parallel to Pixels and is negative outside the regions, so outlines keep their
  // colour.
  for (std::size_t i = 0; i < result.Pixels.size(); ++i)
    if (regions.Label[i] >= 0) result.Pixels[i] = colors[regions.Label[i]];
  return result;
}

std::vector<TNamedImage> BuildBackgrounds(const TItemSet& items) {
  std::vector<TNamedImage> images;
  for (int item = 0; item < kFirstObject; ++item) {
    images.push_back({BackgroundName(item, false), RandomVariant(items[item]), -1});
    images.push_back({BackgroundName(item, true), items[item].Full, -1});
  }
  return images;
}

std::vector<TNamedImage> BuildSheets(const TItemSet& items) {
  std::vector<TNamedImage> images;
  for (int half = 0; half < 2; ++half) {
    for (int sheet = 0; sheet < 4; ++sheet) {
      // Eight objects a sheet: sheet 2 begins with item 8 + 16 = 24.
      const int first = kFirstObject + sheet * 8;
      int width = 0, height = 0;
      for (int item = first; item < first + 8; ++item) {
        const TItemRect rect = half ? HalfRect(ObjectRect(item)) : ObjectRect(item);
        // The sheet ends at the furthest right and bottom edges of its eight rectangles, so each
        // one fits when pasted.
        width = std::max(width, rect.Right);
        height = std::max(height, rect.Bottom);
      }
      TRaster pixels(width, height, kBlankBackground);
      for (int item = first; item < first + 8; ++item) {
        // Must be the same rectangle as in the measuring loop above, or art could land outside the
        // sheet.
        const TItemRect rect = half ? HalfRect(ObjectRect(item)) : ObjectRect(item);
        Paste(pixels, half ? items[item].Half : items[item].Full, rect.Left, rect.Top);
      }
      images.push_back({SheetName(sheet, half != 0), std::move(pixels), -1});
    }
  }
  return images;
}

TNamedImage BuildIcons(const TItemSet& items, const TPalette& palette) {
  TRaster sheet(4 * kIconSize, 16 * kIconSize);
  const std::uint8_t cell = Pick(palette, 226, 236, 248), cellEdge = Pick(palette, 150, 170, 200);
  const std::uint8_t chosen = Pick(palette, 255, 236, 120), chosenEdge = kSelectionFrame;
  for (int selected = 0; selected < 2; ++selected) {
    for (int v = 0; v < 32; ++v) {
      // The selected icons start 8 rows down: the selected icon of v = 5 lies at x = 19, y = (1 +
      // 8) * 19 = 171.
      const int x = (v % 4) * kIconSize, y = (v / 4 + selected * 8) * kIconSize;
      FillRect(sheet, x, y, kIconSize, kIconSize, selected ? chosen : cell);
      FrameRect(sheet, x, y, kIconSize, kIconSize, selected ? chosenEdge : cellEdge);
      // One pixel in on each side, so the object does not cover the frame.
      DrawShrunk(sheet, x + 1, y + 1, kIconSize - 2, kIconSize - 2, items[kFirstObject + v].Full,
                 kBlankBackground, palette);
    }
  }
  return {"smvrlicn", std::move(sheet), -1};
}

std::vector<TNamedImage> BuildFaces(const TItemSet& items, const TPalette& palette) {
  const std::uint8_t up = Pick(palette, 250, 246, 226), down = Pick(palette, 214, 208, 190);
  const std::uint8_t edge = Pick(palette, 120, 120, 120);
  std::vector<TNamedImage> faces;
  for (int panel = 1; panel <= 4; ++panel) {
    TRaster image(4 * kFaceWidth, 6 * kFaceHeight);
    for (int button = 1; button <= 12; ++button) {
      const int i = button - 1;
      // Buttons 1 and 3 show the plain look of the panel's two backgrounds,
      // 2 and 4 the random look; 5 to 12 the panel's eight objects.
      TRaster picture;
      // A plain background is mostly blank pixels of the see-through value. With -1 they are
      // painted as paper, where an object lets the face colour show.
      int seeThrough = -1;
      if (button <= 4) {
        // Each panel owns two backgrounds: panel 2, button 3 gives 2 + 1 = item 3.
        const TItemArt& bg = items[(panel - 1) * 2 + (button - 1) / 2];
        picture = button % 2 == 1 ? bg.Full : RandomVariant(bg);
      } else {
        // Panel 1 starts at item 8, and panel 4 with button 12 reaches 32 + 7 = 39, the last
        // object.
        picture = items[panel * 8 + button - 5].Full;
        seeThrough = kBlankBackground;
      }
      for (int pressed = 0; pressed < 2; ++pressed) {
        // Two raised columns, then two pressed ones: button 4 pressed has i = 3 and lies at x = 60
        // + 30 = 90, y = 27.
        const int x = pressed * 2 * kFaceWidth + (i % 2) * kFaceWidth;
        const int y = (i / 2) * kFaceHeight;
        FillRect(image, x, y, kFaceWidth, kFaceHeight, pressed ? down : up);
        const int shift = pressed;  // a pressed face sinks by a pixel
        if (button <= 4) {
          // Keeps the proportions of the picture: w = 28 gives h = 28 * 225 / 376 = 16, and the
          // top lies (27 - 16) / 2 = 5 rows down. The frame is two rows taller than h, which
          // leaves 26 x 16 inside for the picture.
          const int w = kFaceWidth - 2, h = w * kPictureHeight / kPictureWidth;
          const int top = y + (kFaceHeight - h) / 2;
          FrameRect(image, x + 1 + shift, top - 1 + shift, w, h + 2, edge);
          DrawShrunk(image, x + 2 + shift, top + shift, w - 2, h, picture, seeThrough, palette);
        } else {
          DrawShrunk(image, x + 2 + shift, y + 2 + shift, kFaceWidth - 4, kFaceHeight - 4, picture,
                     seeThrough, palette);
        }
      }
    }
    faces.push_back({"btnface" + std::to_string(panel), std::move(image), -1});
  }
  return faces;
}

}  // namespace vrell::pipeline
