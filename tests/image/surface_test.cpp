/*
 * Tests drawing on surfaces whose rows lie in several bands: addressing rows, clipping, filling,
 * framing, shrinking and copying with mirroring, flipping, transparency or a stipple pattern.
 * Pictures are stored bottom band first and bottom row first within a band, so moving down the
 * picture means moving back in memory. Results are compared with pictures worked out separately,
 * and drawing is also checked for the damage it records.
 */
#include <gtest/gtest.h>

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
using testing::UniformPixels;
using testing::WritePixels;

// Runs the action and returns the text of its KP8Exception, or "no error", so a wrong message and
// a missing exception both show up in one comparison.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const KP8Exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(Surface, RowAddressingAcrossBands) {
  // The bands hold 107, 107 and 106 rows, counted from the bottom: band 0 has picture rows 213 to
  // 319, band 1 rows 106 to 212 and band 2 rows 0 to 105.
  TTestSurface s(512, 320);
  EXPECT_NO_THROW(s->StartLine(511, 319));
  EXPECT_EQ(ErrorOf([&] { s->StartLine(512, 0); }), "StartLine: co-ordinates outside drawing area");
  EXPECT_EQ(ErrorOf([&] { s->StartLine(0, -1); }), "StartLine: co-ordinates outside drawing area");
  // Picture row 0 is the last row of the top band (band 2, row 105).
  EXPECT_EQ(s->StartLine(0, 0), s.Image.Segments[2]->Data + 105 * 512);
  EXPECT_EQ(s->StartLine(0, 319), s.Image.Segments[0]->Data);

  std::int32_t y = 106;
  std::uint8_t* line = s->StartLine(3, y);
  // Inside a band the next picture row lies one stride earlier. The call also advances y, so
  // pointer and row number stay together.
  EXPECT_EQ(s->NextStartLine(line, 3, y), line - 512);
  EXPECT_EQ(y, 107);
  y = 212;
  line = s->StartLine(3, y);
  // Row 212 is the first row of band 1, row 213 the last of band 0.
  EXPECT_EQ(s->NextStartLine(line, 3, y), s.Image.Segments[0]->Data + 106 * 512 + 3);
  EXPECT_EQ(y, 213);
  // Stepping off either end of the picture throws instead of returning a pointer outside the
  // bands.
  y = 0;
  EXPECT_EQ(ErrorOf([&] { s->PrevStartLine(s->StartLine(0, 0), 0, y); }),
            "PrevStartLine: co-ordinates outside drawing area");
  y = 319;
  EXPECT_EQ(ErrorOf([&] { s->NextStartLine(s->StartLine(0, 319), 0, y); }),
            "NextStartLine: co-ordinates outside drawing area");
  EXPECT_EQ(ErrorOf([&] { s->UnlockSegment(0, 320); }),
            "UnlockSegment: co-ordinates outside drawing area");
}

TEST(Surface, NormalizeAndClipRectangles) {
  TTestSurface s(512, 320);
  s->SetClip({100, 50, 700, 200});
  // SetClip cuts the rectangle to the surface, so 700 becomes 512.
  EXPECT_EQ(s->Clip, (TRect{100, 50, 512, 200}));
  struct TCase {
    TRect In, Normalized, Clipped;
  };
  // Normalizing first swaps reversed edges and then limits them to the surface. That can leave a
  // rectangle inside out, as 600 to 512 in the third case; only clipping turns it into an empty
  // one.
  const TCase cases[] = {
      {{10, 10, 5, 5}, {5, 5, 10, 10}, {}},
      {{-5, -5, 600, 400}, {0, 0, 512, 320}, {100, 50, 512, 200}},
      {{600, 0, 700, 10}, {600, 0, 512, 10}, {}},
      {{300, 300, 120, 60}, {120, 60, 300, 300}, {120, 60, 300, 200}},
  };
  for (const auto& c : cases) {
    TRect n = c.In, k = c.In;
    s->NormalizeRect(n);
    s->ClipRect(k);
    EXPECT_EQ(n, c.Normalized);
    EXPECT_EQ(k, c.Clipped);
  }
}

TEST(Surface, FillRectNormalizesAndReportsEvenWhenEmpty) {
  TTestSurface s(20, 12);
  s->FillRect({10, 10, 5, 5}, 7);
  TPixelImage expected = UniformPixels(20, 12, 0);
  for (int y = 5; y < 10; ++y) {
    for (int x = 5; x < 10; ++x)
      expected.Pixels[y * 20 + x] = 7;
  }
  EXPECT_TRUE(SameImage(expected, ReadPixels(*s)));
  // Clears the record of the first fill, so that the count below belongs to the second alone.
  s->Damage.Clear();
  s->FillRect({600, 0, 700, 10}, 3);
  EXPECT_TRUE(SameImage(expected, ReadPixels(*s)));
  ASSERT_EQ(s->Damage.Count(), 1);
  // The fill lies wholly to the right of the surface and changes no pixel, yet it records an empty
  // rectangle.
  EXPECT_EQ(static_cast<TDamageNode*>(s->Damage.Head())->Rect, TRect{});
}

TEST(Surface, FrameRectLeavesOutASideCutByTheClip) {
  TTestSurface s(8, 6);
  // The left edge lies at -5, so no left side is drawn and rows 2 and 3 have only the right side,
  // at x = 3. The second frame lies wholly inside and keeps all four sides.
  s->FrameRect({-5, 1, 4, 5}, 1);
  s->FrameRect({5, 0, 8, 3}, 2);
  EXPECT_TRUE(SameImage(PixelsFromText({".....222",  //
                                        "####.2.2",  //
                                        "...#.222",  //
                                        "...#....",  //
                                        "####....",  //
                                        "........"}),
                        ReadPixels(*s)));
}

TEST(Surface, ShrinkTakesEveryFactorthPixel) {
  // 512 / 5 gives 102 columns and 320 / 5 gives 64 rows, with the remainder dropped. The last
  // pixel read is 505, 315.
  TTestSurface big(512, 320), small(102, 64);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 512; ++x)
      *big->StartLine(x, y) = static_cast<std::uint8_t>(x ^ y);
  }
  small->ShrinkFrom(*big, 5);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 102; ++x) {
      ASSERT_EQ(*small->StartLine(x, y), static_cast<std::uint8_t>((5 * x) ^ (5 * y)))
          << x << ", " << y;
    }
  }
  // Shrinking writes pixels without recording damage, unlike the drawing calls.
  EXPECT_FALSE(small->HasDamage());
  // A factor too large for the source reads nothing outside it.
  EXPECT_THROW(small->ShrinkFrom(*big, 6), KP8Exception);
}

// One copy and where it should land. A and C are 1, or -1 when that axis is reversed; B and D are
// the offsets. In the second case column 0 lands at 29 and column 29 at 0, while columns 30 to 39
// fall off the left edge.
struct TBlitCase {
  const char* Name;
  TPoint Dest;
  TRect SourceRect;
  bool Mirrored, Flipped;
  TRect Clip;
  // Where source (column, row) lands: dest = (A * sx + B, C * sy + D), for
  // the pixels that are copied; Copied is the destination rectangle.
  int A, B, C, D;
  TRect Copied;
};

TEST(Blit, ClippingMirroringAndFlipping) {
  // Source pixel (x, y) holds a value naming it.
  auto value = [](int x, int y) { return static_cast<std::uint8_t>(1 + x + 7 * y); };
  // clang-format off
  const TBlitCase cases[] = {
      {"negative source origin", {100, 50}, {-10, 0, 30, 20}, false, false,
       {0, 0, 200, 120}, 1, 110, 1, 50, {110, 50, 140, 70}},
      {"mirrored, cut at the left", {-10, 0}, {0, 0, 40, 20}, true, false,
       {0, 0, 200, 120}, -1, 29, 1, 0, {0, 0, 30, 20}},
      {"flipped, cut at the top by the clip", {5, 5}, {0, 0, 40, 20}, false, true,
       {0, 10, 200, 120}, 1, 5, -1, 24, {5, 10, 45, 25}},
      {"mirrored and flipped inside", {20, 30}, {10, 2, 30, 12}, true, true,
       {0, 0, 200, 120}, -1, 49, -1, 41, {20, 30, 40, 40}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestSurface src(40, 20), dst(200, 120, 0);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x)
        *src->StartLine(x, y) = value(x, y);
    }
    src->Mirrored = c.Mirrored;
    src->Flipped = c.Flipped;
    dst->SetClip(c.Clip);
    dst->Blit(c.Dest, *src, c.SourceRect);
    TPixelImage expected = UniformPixels(200, 120, 0);
    for (int sy = 0; sy < 20; ++sy) {
      for (int sx = 0; sx < 40; ++sx) {
        const int dx = c.A * sx + c.B, dy = c.C * sy + c.D;
        // The test comes first because pixels that are not copied can have negative positions,
        // which must not be used as an index.
        if (PtInRect(c.Copied, {dx, dy})) expected.Pixels[dy * 200 + dx] = value(sx, sy);
      }
    }
    EXPECT_TRUE(SameImage(expected, ReadPixels(*dst)));
    ASSERT_EQ(dst->Damage.Count(), 1);
    EXPECT_EQ(static_cast<TDamageNode*>(dst->Damage.Head())->Rect, c.Copied);
  }
}

TEST(Blit, TransparentPixelsKeepTheDestination) {
  // Widths for the word and vector paths with their tails, and a width whose
  // rows join into one run per band; both directions.
  for (std::uint16_t width : {45, 64, 300}) {
    for (bool mirrored : {false, true}) {
      SCOPED_TRACE(::testing::Message() << width << (mirrored ? " mirrored" : " plain"));
      const std::uint16_t height = 130;  // two bands at width 300
      TTestSurface src(width, height), dst(width, height, 9);
      TPixelImage pixels = UniformPixels(width, height, 0);
      for (std::size_t i = 0; i < pixels.Pixels.size(); ++i) {
        // Five transparent pixels are followed by ten that take their index as value. Some of
        // those come out as 217 too, for example at index 217, so the check below looks at the
        // value and not at the pattern.
        pixels.Pixels[i] = (i / 5) % 3 == 0 ? 217 : static_cast<std::uint8_t>(i);
      }
      WritePixels(*src, pixels);
      src->SetTransparency(217, true);
      src->Mirrored = mirrored;
      dst->Blit({0, 0}, *src, src->GetBounds());
      TPixelImage expected = UniformPixels(width, height, 9);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const std::uint8_t v = pixels.Pixels[y * width + x];
          if (v != 217) expected.Pixels[y * width + (mirrored ? width - 1 - x : x)] = v;
        }
      }
      EXPECT_TRUE(SameImage(expected, ReadPixels(*dst)));
    }
  }
}

// The copy worked out pixel by pixel from the rule: destination rectangle
// clipped, source cut to match from the far side when mirrored or flipped.
void ReferenceBlit(TPixelImage& dest, const TRect& clip, TPoint at, const TPixelImage& source,
                   TRect rect, bool mirrored, bool flipped, int transparent) {
  // A negative origin moves the destination along, so source -10 at 100 starts at 110. This comes
  // before the swap, so only the edge passed as left or top shifts it.
  if (rect.Left < 0) at.X -= rect.Left, rect.Left = 0;
  if (rect.Top < 0) at.Y -= rect.Top, rect.Top = 0;
  if (rect.Right < rect.Left) std::swap(rect.Left, rect.Right);
  if (rect.Bottom < rect.Top) std::swap(rect.Top, rect.Bottom);
  rect = IntersectRect(rect, {0, 0, source.Width, source.Height});
  for (int sy = rect.Top; sy < rect.Bottom; ++sy) {
    for (int sx = rect.Left; sx < rect.Right; ++sx) {
      // Mirroring counts from the right edge after the cut to the source: the last column left
      // there lands at at.X.
      const int dx = at.X + (mirrored ? rect.Right - 1 - sx : sx - rect.Left);
      const int dy = at.Y + (flipped ? rect.Bottom - 1 - sy : sy - rect.Top);
      const std::uint8_t v = source.Pixels[sy * source.Width + sx];
      // Without transparency the index is -1, which no pixel value equals, so nothing is skipped.
      if (!PtInRect(clip, {dx, dy}) || v == transparent) continue;
      dest.Pixels[dy * dest.Width + dx] = v;
    }
  }
}

TEST(Blit, AgreesWithThePixelRuleAcrossBands) {
  // Surfaces of several bands each, with band edges at different rows.
  std::mt19937 random(5);
  TTestSurface src(300, 250), dst(260, 400);
  const TPixelImage pixels = testing::Noise(300, 250, 8, 12);
  WritePixels(*src, pixels);
  for (int round = 0; round < 60; ++round) {
    TPixelImage before = testing::Noise(260, 400, round, 12);
    WritePixels(*dst, before);
    // The cast to int comes before the subtraction; in unsigned arithmetic a negative origin would
    // wrap to a huge number. Left can also exceed right, which tests reversed rectangles.
    const TRect rect{static_cast<int>(random() % 320) - 20, static_cast<int>(random() % 270) - 20,
                     static_cast<int>(random() % 320), static_cast<int>(random() % 270)};
    const TPoint at{static_cast<int>(random() % 300) - 40, static_cast<int>(random() % 440) - 40};
    const TRect clip{static_cast<int>(random() % 40), static_cast<int>(random() % 40),
                     220 + static_cast<int>(random() % 40), 360 + static_cast<int>(random() % 40)};
    src->Mirrored = random() % 2 == 0;
    src->Flipped = random() % 2 == 0;
    src->SetTransparency(3, random() % 2 == 0);
    SCOPED_TRACE(::testing::Message() << "round " << round);
    dst->SetClip(clip);
    dst->Blit(at, *src, rect);
    // Draws into the picture the surface was filled with, so pixels the copy must leave alone are
    // compared as well.
    ReferenceBlit(before, clip, at, pixels, rect, src->Mirrored, src->Flipped,
                  src->GetTransparentIndex());
    ASSERT_TRUE(SameImage(before, ReadPixels(*dst)));
  }
}

TEST(Blit, NothingOutsideTheClipIsCopiedOrReported) {
  TTestSurface src(10, 10, 5), dst(50, 50, 0);
  dst->SetClip({0, 0, 20, 20});
  dst->Blit({30, 30}, *src, src->GetBounds());
  EXPECT_TRUE(SameImage(UniformPixels(50, 50, 0), ReadPixels(*dst)));
  // A copy that is clipped away records no damage, whereas an empty fill records an empty
  // rectangle.
  EXPECT_FALSE(dst->HasDamage());
}

TEST(StippleBlit, PatternsShiftFromRowToRow) {
  struct TCase {
    std::uint8_t Step;
    std::vector<std::string> Expected;  // 1 where a pixel was copied
  };
  // The first column copied depends on the row. Step 2 alternates between 0 and 1, step 3 goes 1,
  // 2, 0 and then repeats, and step 4 alternates between 3 and 1.
  const TCase cases[] = {
      {2, {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"}},
      {3, {".#..#..#..", "..#..#..#.", "#..#..#..#", ".#..#..#.."}},
      {4, {"...#...#..", ".#...#...#", "...#...#..", ".#...#...#"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Step));
    TTestSurface src(10, 4, 1), dst(10, 4, 0);
    dst->StippleBlit({0, 0}, *src, c.Step, src->GetBounds());
    EXPECT_TRUE(SameImage(PixelsFromText(c.Expected), ReadPixels(*dst)));
  }
}

TEST(StippleBlit, StepZeroCopiesNothing) {
  TTestSurface src(10, 4, 1), dst(10, 4, 0);
  dst->StippleBlit({0, 0}, *src, 0, src->GetBounds());
  EXPECT_TRUE(SameImage(UniformPixels(10, 4, 0), ReadPixels(*dst)));
}

}  // namespace
}  // namespace vrell
