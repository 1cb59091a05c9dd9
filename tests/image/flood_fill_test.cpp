/*
 * Checks FloodFill against a simple queue-based fill that serves as the reference.
 * ExpectFillLikeReference runs both on the same picture and compares the returned bounds and all
 * pixels, over small shapes, long corridors and random pictures. Separate tests cover a fill that
 * changes nothing, a seed outside the surface and the damage that a fill records.
 */
#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "base/exceptions.h"
#include "image/image_data.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

using testing::PixelsFromText;
using testing::ReadPixels;
using testing::SameImage;
using testing::TTestSurface;
using testing::WritePixels;

// The fill worked out the slow, obvious way: a pixel queue.
TRect ReferenceFill(TPixelImage& image, TPoint seed, std::uint8_t color) {
  // The seed must lie inside the image, as it is used unchecked. The bounds start inverted, so the
  // first pixel painted sets all four sides.
  const int w = image.Width, h = image.Height;
  const std::uint8_t target = image.Pixels[seed.Y * w + seed.X];
  TRect bounds{w, h, 0, 0};
  // Without this exit painted pixels would still match the target and be queued again forever. The
  // inverted bounds returned here are also what FloodFill must give.
  if (target == color) return bounds;
  std::queue<TPoint> work;
  work.push(seed);
  image.Pixels[seed.Y * w + seed.X] = color;
  while (!work.empty()) {
    const TPoint p = work.front();
    work.pop();
    // Adding 1 makes right and bottom exclusive: a lone pixel at (2, 3) gives {2, 3, 3, 4}.
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y),
              std::max(bounds.Right, p.X + 1), std::max(bounds.Bottom, p.Y + 1)};
    for (TPoint n :
         {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}}) {
      if (n.X < 0 || n.Y < 0 || n.X >= w || n.Y >= h) continue;
      std::uint8_t& v = image.Pixels[n.Y * w + n.X];
      if (v == target) {
        // Painting when queued, not when taken out, keeps a pixel from entering the queue twice.
        v = color;
        work.push(n);
      }
    }
  }
  return bounds;
}

void ExpectFillLikeReference(const TPixelImage& picture, TPoint seed, std::uint8_t color) {
  TTestSurface s(picture.Width, picture.Height);
  WritePixels(*s, picture);
  TPixelImage expected = picture;
  const TRect expectedBounds = ReferenceFill(expected, seed, color);
  EXPECT_EQ(s->FloodFill(seed, color), expectedBounds);
  EXPECT_TRUE(SameImage(expected, ReadPixels(*s)));
}

TEST(FloodFill, SmallShapes) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Picture;
    TPoint Seed;
  };
  // Only side neighbours connect, so a fill must not slip through where two regions meet at a
  // corner.
  const TCase cases[] = {
      {"ring keeps its inside", {"......", ".####.", ".#..#.", ".####.", "......"}, {0, 0}},
      {"inside of a ring", {"......", ".####.", ".#..#.", ".####.", "......"}, {2, 2}},
      {"regions touching at a corner", {"##..", "##..", "..##", "..##"}, {0, 0}},
      {"comb with teeth up and down", {"#.#.#.#", "#######", ".#.#.#.", "#######"}, {3, 1}},
      {"spans leaking left and right", {"..#..", ".###.", "#####", "..#.."}, {2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectFillLikeReference(PixelsFromText(c.Picture), c.Seed, 7);
  }
}

TEST(FloodFill, SameColourChangesNothing) {
  TTestSurface s(30, 20, 4);
  EXPECT_EQ(s->FloodFill({5, 5}, 4), (TRect{30, 20, 0, 0}));
  EXPECT_FALSE(s->HasDamage());
  // The last column is 29, so x = 30 is just outside and must throw.
  EXPECT_THROW(s->FloodFill({30, 0}, 1), KP8Exception);
}

TEST(FloodFill, WholeSurfaceAndItsDamage) {
  TTestSurface s(512, 320, 9);
  EXPECT_EQ(s->FloodFill({200, 100}, 1), (TRect{0, 0, 512, 320}));
  EXPECT_TRUE(SameImage(testing::UniformPixels(512, 320, 1), ReadPixels(*s)));
  // The fill must report one rectangle, not one per span. The assertion also ends the test before
  // Head is read from an empty list.
  ASSERT_EQ(s->Damage.Count(), 1);
  EXPECT_EQ(static_cast<TDamageNode*>(s->Damage.Head())->Rect, (TRect{0, 0, 512, 320}));
}

TEST(FloodFill, HardShapesOfAFullSurface) {
  // Corridors one pixel wide send the fill every way; none may be too deep.
  ExpectFillLikeReference(testing::VerticalSerpentine(512, 320), {0, 0}, 3);
  ExpectFillLikeReference(testing::HorizontalSerpentine(512, 320), {0, 0}, 3);
  ExpectFillLikeReference(testing::SquareSpiral(512, 320), {0, 0}, 3);
}

TEST(FloodFill, AgreesWithTheReferenceOnRandomPictures) {
  // The fixed seed repeats the same pictures on every run. The modulo keeps each fill's start
  // inside its picture, even when that is a single pixel wide.
  std::mt19937 random(77);
  for (int round = 0; round < 40; ++round) {
    const auto w = static_cast<std::uint16_t>(1 + random() % 70);
    const auto h = static_cast<std::uint16_t>(1 + random() % 50);
    const TPixelImage picture =
        round % 2 == 0 ? testing::Noise(w, h, round, 2) : testing::ColoredLineArt(w, h, round);
    const TPoint seed{static_cast<std::int32_t>(random() % w),
                      static_cast<std::int32_t>(random() % h)};
    SCOPED_TRACE(::testing::Message() << w << " x " << h << " round " << round);
    ExpectFillLikeReference(picture, seed, static_cast<std::uint8_t>(random() % 3));
  }
}

}  // namespace
}  // namespace vrell
