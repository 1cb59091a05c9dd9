/*
 * Checks run-length packing of a surface and the two ways back: a full unpack, and one that writes
 * only differences and returns the rectangle they cover. Surfaces are painted from a small
 * function of x and y, packed, unpacked and compared pixel by pixel. Packing the copy again must
 * give an equal block, so the packed form has to depend on the picture alone.
 */
#include "image/pixel_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "image/image_data.h"
#include "support/image_compare.h"

namespace vrell {
namespace {

using testing::TTestSurface;
using TPaint = std::function<std::uint8_t(int x, int y)>;

// Paints through row pointers, then hands the surface to the caller. The double star goes through
// the unique_ptr and then through the test surface to the image data.
std::unique_ptr<TTestSurface> Painted(int w, int h, const TPaint& paint) {
  auto image =
      std::make_unique<TTestSurface>(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h));
  TKP8ImageData& s = **image;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.Row(y)[x] = paint(x, y);
  return image;
}

// Runs of every length around the word size and the longest run a length
// byte holds, so the fast run scan and the run limit both show their faults.
TEST(PixelBlock, PacksAndUnpacksEveryRunExactly) {
  // A length has to fit in one byte, so long runs are split at 255. A run of 510 splits evenly,
  // which would show a leftover run of length 0. In the word case the runs end after 7 to 22
  // pixels, covering each position within a word.
  const struct {
    const char* Name;
    int Width, Height;
    TPaint Paint;
  } cases[] = {
      {"one colour, rows longer than a run", 600, 3, [](int, int) { return 7; }},
      {"every pixel its own run", 37, 5, [](int x, int y) { return (x + y) % 2 ? 0 : 255; }},
      {"runs of 1 to 20", 400, 4, [](int x, int y) { return ((x * x + y) / 37) % 3; }},
      {"a run ending at each byte of a word", 64, 16, [](int x, int y) { return x < 7 + y; }},
      {"a run of exactly 255 then one more", 256, 1, [](int x, int) { return x < 255 ? 4 : 5; }},
      {"a run of 510", 511, 2, [](int x, int) { return x < 510 ? 9 : 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto image = Painted(c.Width, c.Height, c.Paint);
    TKP8ImageData& source = **image;
    // Transparency belongs to the block too: it is set only on the source and must turn up on the
    // copy.
    source.SetTransparency(3, true);
    const TPixelBlockPtr block = TPixelBlock::Pack(source);
    EXPECT_EQ(block->Data.size() % 2, 0u);
    // Data holds pairs with the length in the second byte, hence the odd indexes.
    for (std::size_t i = 1; i < block->Data.size(); i += 2)
      ASSERT_GE(block->Data[i], 1) << "a run of length 0";

    TTestSurface copy(static_cast<std::uint16_t>(c.Width), static_cast<std::uint16_t>(c.Height));
    block->Unpack(*copy);
    EXPECT_EQ(PixelsOf(*copy), PixelsOf(source));
    EXPECT_TRUE(copy->Transparent);
    EXPECT_TRUE(TPixelBlock::Pack(*copy)->SameAs(*block));
  }
}

// Writing a block back into a surface touches only what differs and names
// exactly the rectangle that changed.
TEST(PixelBlock, UnpackingChangesReportsTheChangedRectangle) {
  const auto plain = [](int, int) -> std::uint8_t { return 10; };
  // Right and bottom edges lie one past the last changed pixel, so pixel 5, 3 alone gives 5, 3, 6,
  // 4. Changes far apart give one box around them: pixels 0, 1 and 39, 7 give 0, 1, 40, 8.
  const struct {
    const char* Name;
    TPaint Wanted;
    TRect Changed;
  } cases[] = {
      {"nothing differs", plain, {}},
      {"one pixel",
       [](int x, int y) -> std::uint8_t { return x == 5 && y == 3 ? 2 : 10; },
       {5, 3, 6, 4}},
      {"a block in the middle",
       [](int x, int y) -> std::uint8_t { return x >= 8 && x < 20 && y >= 2 && y < 6 ? 1 : 10; },
       {8, 2, 20, 6}},
      {"first and last pixel of different rows",
       [](int x, int y) -> std::uint8_t {
         return (x == 0 && y == 1) || (x == 39 && y == 7) ? 0 : 10;
       },
       {0, 1, 40, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto live = Painted(40, 9, plain);
    auto wanted = Painted(40, 9, c.Wanted);
    const TPixelBlockPtr block = TPixelBlock::Pack(**wanted);
    EXPECT_EQ(block->UnpackChanges(**live), c.Changed);
    // The surface must match the whole wanted picture, not only inside the returned rectangle.
    EXPECT_EQ(PixelsOf(**live), PixelsOf(**wanted));
  }
}

}  // namespace
}  // namespace vrell
