#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "image/blit_rows_wide.h"

namespace vrell {
namespace {

using blit_rows::TRowBlock;
using blit_rows::TRowCopy;

using TCopyRows = void (*)(const TRowBlock&, TRowCopy, std::uint8_t);

// Both copies must give the bytes of the plain rule for every kind and every
// width around the word and vector sizes, on three rows.
void ExpectTheRule(TCopyRows copy) {
  std::mt19937 random(3);
  for (TRowCopy kind : {TRowCopy::Plain, TRowCopy::Transparent, TRowCopy::Mirrored,
                        TRowCopy::MirroredTransparent}) {
    for (std::int32_t width = 0; width <= 80; ++width) {
      SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " width " << width);
      std::vector<std::uint8_t> source(3 * 80), start(3 * 80);
      for (auto& v : source)
        v = static_cast<std::uint8_t>(random() % 4);
      for (auto& v : start)
        v = static_cast<std::uint8_t>(10 + random() % 4);
      std::vector<std::uint8_t> expected = start, copied = start;
      const bool mirrored = kind == TRowCopy::Mirrored || kind == TRowCopy::MirroredTransparent;
      const bool transparent =
          kind == TRowCopy::Transparent || kind == TRowCopy::MirroredTransparent;
      for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < width; ++k) {
          const std::uint8_t v = source[r * 80 + k];
          if (transparent && v == 2) continue;
          expected[r * 80 + (mirrored ? width - 1 - k : k)] = v;
        }
      }
      copy({copied.data(), 80, source.data(), 80, width, 3}, kind, 2);
      EXPECT_EQ(copied, expected);
    }
  }
}

// A plain copy within one row buffer, as when an image is blitted onto
// itself: the rows overlap by any amount, either way.
void ExpectOverlapsKeepTheSourceBytes(TCopyRows copy) {
  for (int shift : {-40, -33, -8, -1, 0, 1, 8, 33, 40}) {
    SCOPED_TRACE(::testing::Message() << "shift " << shift);
    std::vector<std::uint8_t> row(160);
    for (std::size_t k = 0; k < row.size(); ++k)
      row[k] = static_cast<std::uint8_t>(k);
    std::vector<std::uint8_t> expected = row;
    const int from = 50;
    for (int k = 0; k < 64; ++k)
      expected[from + shift + k] = row[from + k];
    copy({row.data() + from + shift, 0, row.data() + from, 0, 64, 1}, TRowCopy::Plain, 0);
    EXPECT_EQ(row, expected);
  }
}

TEST(BlitRows, PortableCopies) {
  ExpectTheRule(blit_rows::CopyRows);
  ExpectOverlapsKeepTheSourceBytes(blit_rows::CopyRows);
}

// The wide copies run only where the processor has them; elsewhere the blits
// take the portable ones and calling these would stop the program.
TEST(BlitRows, WideCopies) {
  if (!blit_rows::HasWideRows())
    GTEST_SKIP() << "this processor lacks the wide vector instructions (AVX2)";
  ExpectTheRule(blit_rows::CopyRowsWide);
  ExpectOverlapsKeepTheSourceBytes(blit_rows::CopyRowsWide);

  // The same bytes as the portable copies for any byte values.
  std::mt19937 random(5);
  for (TRowCopy kind : {TRowCopy::Plain, TRowCopy::Transparent, TRowCopy::Mirrored,
                        TRowCopy::MirroredTransparent}) {
    for (std::int32_t width = 0; width <= 100; ++width) {
      SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " width " << width);
      std::vector<std::uint8_t> source(2 * 100), portable(2 * 100);
      for (auto& v : source)
        v = static_cast<std::uint8_t>(random());
      for (auto& v : portable)
        v = static_cast<std::uint8_t>(random());
      std::vector<std::uint8_t> wide = portable;
      const auto transparent = source[static_cast<std::size_t>(random() % source.size())];
      blit_rows::CopyRows({portable.data(), 100, source.data(), 100, width, 2}, kind, transparent);
      blit_rows::CopyRowsWide({wide.data(), 100, source.data(), 100, width, 2}, kind, transparent);
      EXPECT_EQ(wide, portable);
    }
  }
}

}  // namespace
}  // namespace vrell
