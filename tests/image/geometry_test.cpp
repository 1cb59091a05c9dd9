/*
 * Checks the arithmetic that cuts a picture into bands: stride, band count, rows per band and
 * bytes per band. One test compares chosen sizes with fixed figures, one sweeps many sizes and
 * asks that the bands add up to the picture, and one covers sizes that give no band. The functions
 * are static and work from a width and a height, so no image has to be built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "image/kp8_image.h"

namespace vrell {
namespace {

struct TGeometryCase {
  std::uint16_t Width, Height, Stride;
  std::vector<std::uint16_t> Rows;  // per band, bottom band first
};

TEST(Geometry, BandsOfKnownSizes) {
  // Strides round up to a multiple of four: 102 becomes 104 and 255 becomes 256. Rows are shared
  // out evenly instead of filling one band before the next: 320 rows in three bands give 107, 107
  // and 106.
  const TGeometryCase cases[] = {
      {512, 320, 512, {107, 107, 106}},      {102, 64, 104, {64}},
      {640, 480, 640, {96, 96, 96, 96, 96}}, {255, 257, 256, {129, 128}},
      {33000, 3, 33000, {1, 1, 1}},          {376, 225, 376, {113, 112}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height);
    EXPECT_EQ(TKP8Image::Stride(c.Width), c.Stride);
    EXPECT_EQ(TKP8Image::ImageBytes(c.Width, c.Height), std::uint32_t{c.Stride} * c.Height);
    ASSERT_EQ(TKP8ImageSegment::SegmentCount(c.Width, c.Height), c.Rows.size());
    for (std::size_t i = 0; i < c.Rows.size(); ++i) {
      EXPECT_EQ(TKP8ImageSegment::RowsInSegment(c.Width, c.Height, i), c.Rows[i]);
      EXPECT_EQ(TKP8ImageSegment::SegmentBytes(c.Width, c.Height, i), c.Rows[i] * c.Stride);
    }
  }
}

TEST(Geometry, EveryBandFitsAndTheBandsHoldEveryRow) {
  // Widths around the points where a row count or band count changes.
  for (std::uint32_t width :
       {1u, 3u, 4u, 5u, 100u, 255u, 256u, 1000u, 21760u, 32640u, 32641u, 65280u}) {
    for (std::uint32_t height = 1; height <= 700; height += (height < 40 ? 1 : 7)) {
      const auto w = static_cast<std::uint16_t>(width), h = static_cast<std::uint16_t>(height);
      const std::uint32_t count = TKP8ImageSegment::SegmentCount(w, h);
      ASSERT_GT(count, 0u) << w << " x " << h;
      std::uint32_t rows = 0;
      for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t r = TKP8ImageSegment::RowsInSegment(w, h, i);
        ASSERT_GT(r, 0u) << w << " x " << h << " band " << i;
        ASSERT_LE(r * TKP8Image::Stride(w), kMaxSegmentBytes);
        rows += r;
      }
      EXPECT_EQ(rows, height) << w << " x " << h;
    }
  }
}

// Width 65280 still gets a band in the sweep above; one pixel more gets none.
TEST(Geometry, RowsTooLongForABandGiveNoBands) {
  EXPECT_EQ(TKP8ImageSegment::SegmentCount(65281, 1), 0u);
  EXPECT_EQ(TKP8ImageSegment::SegmentCount(65535, 2), 0u);
  EXPECT_EQ(TKP8ImageSegment::SegmentCount(0, 10), 0u);
  EXPECT_EQ(TKP8ImageSegment::SegmentCount(10, 0), 0u);
}

}  // namespace
}  // namespace vrell
