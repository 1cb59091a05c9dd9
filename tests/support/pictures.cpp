/*
 * Makes repeatable test pictures: line art, the same art with coloured areas, winding one-pixel
 * corridors and noise. Shapes are drawn on a TCanvas, where curves and ellipses become chains of
 * short lines and lines become square dots, all ending in the clipped Set. The random pictures
 * depend on a seed.
 */
#include "support/pictures.h"

#include <cmath>
#include <random>
#include <vector>

namespace vrell::testing {

namespace {

class TCanvas {
 public:
  TCanvas(std::uint16_t width, std::uint16_t height, std::uint8_t fill)
      : Image{width, height, std::vector<std::uint8_t>(std::size_t{width} * height, fill)} {}

  // The square extends right and down from (x, y) and is not centred on it.
  void Dot(int x, int y, std::uint8_t c, int size) {
    for (int dy = 0; dy < size; ++dy) {
      for (int dx = 0; dx < size; ++dx)
        Set(x + dx, y + dy, c);
    }
  }
  void Set(int x, int y, std::uint8_t c) {
    // Clipping here lets shapes run over the edge without checks of their own.
    if (x >= 0 && y >= 0 && x < Image.Width && y < Image.Height) {
      Image.Pixels[std::size_t(y) * Image.Width + x] = c;
    }
  }
  // Unlike Set this does not check the range, so callers must pass a point inside the picture.
  std::uint8_t Get(int x, int y) const { return Image.Pixels[std::size_t(y) * Image.Width + x]; }

  // Joined dots from (x0, y0) to (x1, y1), so outlines stay closed.
  void Line(int x0, int y0, int x1, int y1, std::uint8_t c, int size) {
    // Bresenham's method with dy kept negative, so that one error term serves all directions. From
    // (0, 0) to (2, 1) it starts with err = 1 and draws (0, 0), (1, 1) and (2, 1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
      Dot(x0, y0, c, size);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  void Ellipse(double cx, double cy, double rx, double ry, std::uint8_t c, int size) {
    // More steps than the outline has pixels: radii 10 and 5 give 136 steps for a circumference of
    // about 48. The last step is a full turn, which closes the outline at its starting point.
    const int steps = static_cast<int>(8 * (rx + ry)) + 16;
    int px = static_cast<int>(std::lround(cx + rx)), py = static_cast<int>(std::lround(cy));
    for (int i = 1; i <= steps; ++i) {
      const double a = 2 * M_PI * i / steps;
      const int x = static_cast<int>(std::lround(cx + rx * std::cos(a)));
      const int y = static_cast<int>(std::lround(cy + ry * std::sin(a)));
      Line(px, py, x, y, c, size);
      px = x;
      py = y;
    }
  }
  void Curve(double x0, double y0, double x1, double y1, double x2, double y2, std::uint8_t c,
             int size) {
    int px = static_cast<int>(x0), py = static_cast<int>(y0);
    for (int i = 1; i <= 64; ++i) {
      // A quadratic Bezier curve: it starts at (x0, y0), ends at (x2, y2), and is only pulled
      // towards (x1, y1).
      const double t = i / 64.0, u = 1 - t;
      const int x = static_cast<int>(std::lround(u * u * x0 + 2 * u * t * x1 + t * t * x2));
      const int y = static_cast<int>(std::lround(u * u * y0 + 2 * u * t * y1 + t * t * y2));
      Line(px, py, x, y, c, size);
      px = x;
      py = y;
    }
  }
  // Paints the 4-connected area of (x, y) that has the colour of (x, y).
  void Paint(int x, int y, std::uint8_t c) {
    const std::uint8_t from = Get(x, y);
    // Without this, painted pixels would still match the old colour and the loop would never end.
    if (from == c) return;
    std::vector<std::pair<int, int>> work{{x, y}};
    while (!work.empty()) {
      auto [px, py] = work.back();
      work.pop_back();
      // The range is tested before Get. A point that was queued twice is dropped here, as it has
      // its new colour by then.
      if (px < 0 || py < 0 || px >= Image.Width || py >= Image.Height || Get(px, py) != from) {
        continue;
      }
      Set(px, py, c);
      // A list of open points instead of recursion keeps large areas from exhausting the call
      // stack.
      work.insert(work.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
  }

  TPixelImage Image;
};

void DrawLineArt(TCanvas& canvas, std::uint32_t seed) {
  std::mt19937 random(seed);
  const int w = canvas.Image.Width, h = canvas.Image.Height;
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  // A frame, a ground line, then shapes: what a coloring page is made of.
  canvas.Line(0, 0, w - 2, 0, kInk, 2);
  // Dots of size 2 reach one pixel further, so h - 2 and w - 2 cover the last two rows and
  // columns.
  canvas.Line(0, h - 2, w - 2, h - 2, kInk, 2);
  canvas.Line(0, 0, 0, h - 2, kInk, 2);
  canvas.Line(w - 2, 0, w - 2, h - 2, kInk, 2);
  canvas.Curve(0, h * 0.75, w * 0.5, h * 0.6, w - 1, h * 0.8, kInk, 2);
  for (int i = 0; i < 7; ++i) {
    // The radii are drawn first because they limit the centre, which keeps the whole ellipse
    // inside the picture.
    const double rx = uniform(w * 0.04, w * 0.16), ry = uniform(h * 0.06, h * 0.22);
    canvas.Ellipse(uniform(rx, w - rx), uniform(ry, h - ry), rx, ry, kInk, 1 + i % 2);
  }
  for (int i = 0; i < 4; ++i) {
    // Starting at most at 0.8 of the width and 0.7 of the height leaves room for the largest box,
    // 0.18 by 0.2.
    const int x = static_cast<int>(uniform(4, w * 0.8)), y = static_cast<int>(uniform(4, h * 0.7));
    const int bw = static_cast<int>(uniform(w * 0.05, w * 0.18));
    const int bh = static_cast<int>(uniform(h * 0.05, h * 0.2));
    canvas.Line(x, y, x + bw, y, kInk, 2);
    canvas.Line(x + bw, y, x + bw, y + bh, kInk, 2);
    canvas.Line(x + bw, y + bh, x, y + bh, kInk, 2);
    canvas.Line(x, y + bh, x, y, kInk, 2);
  }
  for (int i = 0; i < 6; ++i) {
    canvas.Curve(uniform(0, w), uniform(0, h), uniform(0, w), uniform(0, h), uniform(0, w),
                 uniform(0, h), kInk, 1);
  }
}

}  // namespace

TPixelImage LineArt(std::uint16_t width, std::uint16_t height, std::uint32_t seed) {
  TCanvas canvas(width, height, kPaper);
  DrawLineArt(canvas, seed);
  return canvas.Image;
}

TPixelImage ColoredLineArt(std::uint16_t width, std::uint16_t height, std::uint32_t seed) {
  TCanvas canvas(width, height, kPaper);
  DrawLineArt(canvas, seed);
  // A second generator picks the fill points, so the lines are the same as LineArt draws for this
  // seed.
  std::mt19937 random(seed + 1);
  for (int i = 0; i < 24; ++i) {
    const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
    // Points on ink or on an area already coloured are passed over, so fewer than 24 fills may
    // happen. The highest colour is 10 + 23 * 9 = 217, which fits a byte.
    if (canvas.Get(x, y) == kPaper) canvas.Paint(x, y, static_cast<std::uint8_t>(10 + i * 9));
  }
  return canvas.Image;
}

// One connected corridor through every second row. At height 5 it uses rows 0, 2 and 4, joined in
// row 1 at the right end and in row 3 at the left.
TPixelImage HorizontalSerpentine(std::uint16_t width, std::uint16_t height) {
  TCanvas canvas(width, height, kInk);
  for (int y = 0; y < height; y += 2) {
    canvas.Line(0, y, width - 1, y, kPaper, 1);
    // The link to the next corridor, alternately at the right and left end.
    if (y + 2 < height) canvas.Set((y / 2) % 2 == 0 ? width - 1 : 0, y + 1, kPaper);
  }
  return canvas.Image;
}

TPixelImage VerticalSerpentine(std::uint16_t width, std::uint16_t height) {
  TCanvas canvas(width, height, kInk);
  for (int x = 0; x < width; x += 2) {
    canvas.Line(x, 0, x, height - 1, kPaper, 1);
    // The first link is at the bottom, the next at the top; the last column gets none.
    if (x + 2 < width) canvas.Set(x + 1, (x / 2) % 2 == 0 ? height - 1 : 0, kPaper);
  }
  return canvas.Image;
}

TPixelImage SquareSpiral(std::uint16_t width, std::uint16_t height) {
  TCanvas canvas(width, height, kInk);
  int left = 0, top = 0, right = width - 1, bottom = height - 1;
  // Each turn walks the four sides of a box, then steps two pixels inwards.
  while (left <= right && top <= bottom) {
    canvas.Line(left, top, right, top, kPaper, 1);
    // A further side needs a row of ink between it and the first one, so the spiral ends when
    // there is no room.
    if (top + 2 > bottom) break;
    canvas.Line(right, top, right, bottom, kPaper, 1);
    if (left + 2 > right) break;
    canvas.Line(right, bottom, left, bottom, kPaper, 1);
    // With fewer than four rows left, the link in row top + 2 would touch the bottom side instead
    // of leading inwards.
    if (top + 4 > bottom) break;
    // Stops two rows short of the top to keep a wall below the first side. In a 9 x 9 picture it
    // ends at (0, 2), the link is (1, 2), and the next turn starts at (2, 2).
    canvas.Line(left, bottom, left, top + 2, kPaper, 1);
    canvas.Set(left + 1, top + 2, kPaper);
    left += 2;
    top += 2;
    right -= 2;
    bottom -= 2;
  }
  return canvas.Image;
}

// Values run from 0 to colors - 1, so colors must be at least 1, and at most 256 to fit a byte.
TPixelImage Noise(std::uint16_t width, std::uint16_t height, std::uint32_t seed, int colors) {
  std::mt19937 random(seed);
  TPixelImage image{width, height, std::vector<std::uint8_t>(std::size_t{width} * height)};
  for (auto& p : image.Pixels)
    p = static_cast<std::uint8_t>(random() % colors);
  return image;
}

}  // namespace vrell::testing
