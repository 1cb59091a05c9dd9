/*
 * Exercises hot images, which borrow named pictures from a library or own a numbered blank
 * surface, and the arithmetic that lays background tiles. The fixture writes a library holding one
 * picture into memory and opens it, so a test starts with "frame" ready to load. Two pieces of
 * state are static and outlive a test: the counter that names blanks and the default library.
 */
#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "headless/headless_platform.h"
#include "image/hot_image.h"
#include "image/kp8_writer.h"
#include "image/tile_bg.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

using testing::ReadPixels;
using testing::SameImage;

class HotImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TKP8LibraryWriter writer(TPaletteEntries{});
    writer.AddImage("frame", Frame);
    Library.Open(std::make_unique<TMemoryStream>(writer.Bytes()), "hot.kp8");
  }

  headless::THeadlessDisplay Display;
  TKP8Library Library{Display};
  const TPixelImage Frame = testing::Noise(16, 12, 4, 9);
};

TEST_F(HotImageTest, BlankImagesAreNumberedInTurn) {
  // The counter is static and other tests may have moved it, so names are checked relative to its
  // value here. Copying from a surface also makes a new blank and takes the next number.
  const std::int32_t before = THotImage::BlankCounter;
  THotImage first(10, 10, &Library), second(5, 5, &Library);
  EXPECT_EQ(first.Node->Name, std::to_string(before + 1));
  EXPECT_EQ(second.Node->Name, std::to_string(before + 2));
  THotImage copy(*second.GetImageData(), &Library);
  EXPECT_EQ(copy.Node->Name, std::to_string(before + 3));
}

TEST_F(HotImageTest, CopiesTakeEveryPixelAndTheTransparency) {
  for (bool transparent : {true, false}) {
    SCOPED_TRACE(transparent);
    THotImage source("frame", &Library);
    TKP8ImageData& s = *source.GetImageData();
    s.SetTransparency(7, transparent);
    THotImage copy(s, &Library);
    EXPECT_TRUE(SameImage(Frame, ReadPixels(*copy.GetImageData())));
    EXPECT_EQ(copy.GetImageData()->GetTransparentIndex(), transparent ? 7 : -1);
    EXPECT_EQ(s.GetTransparentIndex(), transparent ? 7 : -1);
  }
}

TEST_F(HotImageTest, SameNameSharesOneNode) {
  auto first = std::make_unique<THotImage>("FRAME", &Library);
  THotImage second("frame", &Library);
  EXPECT_EQ(first->Node, second.Node);
  EXPECT_EQ(second.Node->RefCount, 2);
  first.reset();
  EXPECT_EQ(second.Node->RefCount, 1);
  EXPECT_TRUE(SameImage(Frame, ReadPixels(*second.GetImageData())));
}

TEST_F(HotImageTest, DefaultLibraryAndMissingNames) {
  THotImage::SetDefaultLibrary(&Library);
  EXPECT_EQ(THotImage("frame").Library, &Library);
  EXPECT_THROW(THotImage("nothing"), KP8Exception);
  // The default is a static pointer to the fixture's library, which is destroyed after the test,
  // so it must not stay set.
  THotImage::SetDefaultLibrary(nullptr);
  EXPECT_THROW(THotImage("frame"), KP8Exception);
}

TEST(TileBackground, TilesCoverThePaintedArea) {
  const auto all = TileOrigins({0, 0, 538, 433}, 64, 64);
  // 538 / 64 needs 9 columns and 433 / 64 needs 7 rows; the last tile starts at 8 * 64, 6 * 64.
  ASSERT_EQ(all.size(), 9u * 7u);
  EXPECT_EQ(all.back(), (TPoint{512, 384}));
  const auto part = TileOrigins({100, 100, 200, 150}, 64, 64);
  ASSERT_EQ(part.size(), 6u);
  EXPECT_EQ(part.front(), (TPoint{64, 64}));
  EXPECT_EQ(part.back(), (TPoint{192, 128}));
  // Origins round down, not towards zero: -10 gives -64 and -70 gives -128. Otherwise the left and
  // top edges would stay unpainted.
  EXPECT_EQ(FirstTileOrigin({-10, -70, 5, 5}, 64, 64), (TPoint{-64, -128}));
  EXPECT_TRUE(TileOrigins({0, 0, 0, 10}, 64, 64).empty());
  EXPECT_TRUE(TileOrigins({0, 0, 10, 10}, 0, 64).empty());
}

}  // namespace
}  // namespace vrell
