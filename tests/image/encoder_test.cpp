/*
 * Checks that pictures encoded into image records decode to the same pixels, whichever band coding
 * is asked for. RoundTrip encodes a picture, loads the record from a memory stream, makes a
 * surface and reads it back; the picture tests compare that with the input. Other tests look at
 * the record itself: its size, its header fields and the inputs that EncodeImageRecord must
 * refuse.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/exceptions.h"
#include "base/stream.h"
#include "image/kp8_image.h"
#include "image/kp8_writer.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

using testing::LineArt;
using testing::Noise;
using testing::ReadPixels;
using testing::SameImage;

// Pixels read back from a record through the same path the library takes.
TPixelImage RoundTrip(const TPixelImage& image, TBandCoding coding) {
  TMemoryStream stream(EncodeImageRecord("pic", image, {coding, -1}));
  TKP8Image decoded;
  decoded.Load(stream);
  // Load must stop exactly at the record's end; a wrong length would show here even if the pixels
  // were right.
  EXPECT_EQ(stream.Position(), stream.Size()) << "record length";
  TPBMInfo info = TPBMInfo::MakeDefault();
  std::string error;
  auto surface = decoded.MakeImageData(&info, &error);
  if (!surface) {
    ADD_FAILURE() << error;
    return {};
  }
  TPixelImage pixels = ReadPixels(*surface);
  // The surface goes back to the image that made it, so its pixels have to be copied out first.
  decoded.ReleaseImageData(std::move(surface));
  return pixels;
}

constexpr TBandCoding kCodings[] = {TBandCoding::Smallest, TBandCoding::Lines,
                                    TBandCoding::SimpleRuns, TBandCoding::RawRows,
                                    TBandCoding::Stored};

TPixelImage Stripes(std::uint16_t width, std::uint16_t height) {
  // Rows that repeat, shift, and share runs with the row before: every line
  // code has a reason to be chosen somewhere.
  TPixelImage image{width, height, std::vector<std::uint8_t>(std::size_t{width} * height)};
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      // Later rules override earlier ones. At x = 20, y = 4 the base pattern gives (2 + 1) % 5 =
      // 3; row 11 is filled with 11, except where the diagonal rule applies, as at x = 24, where
      // 24 * 11 = 264 is cut to a byte, 8.
      std::uint8_t v = static_cast<std::uint8_t>((x / 7 + y / 3) % 5);
      if (y % 11 == 0) v = static_cast<std::uint8_t>(y);
      if (x % 13 == y % 13) v = static_cast<std::uint8_t>(x * y);
      image.Pixels[y * width + x] = v;
    }
  }
  return image;
}

TEST(Encoder, DecodingGivesBackEveryPicture) {
  struct TPicture {
    const char* Name;
    TPixelImage Pixels;
  };
  // Widths that are not multiples of four bring row padding into play, and 33000 is more than a
  // signed 16-bit number can hold.
  const TPicture pictures[] = {
      {"noise, all values", Noise(61, 37, 1)},
      {"noise, four values", Noise(64, 40, 2, 4)},
      {"line art", LineArt(376, 225, 3)},
      {"stripes", Stripes(97, 53)},
      {"one pixel", Noise(1, 1, 4)},
      {"one column", Noise(1, 300, 5, 3)},
      {"one row", Stripes(700, 1)},
      // Sizes on both sides of band boundaries.
      {"255 x 257", Stripes(255, 257)},
      {"256 x 255", Noise(256, 255, 6, 2)},
      {"256 x 256", Noise(256, 256, 7, 2)},
      {"512 x 320", LineArt(512, 320, 8)},
      {"33000 x 3", Noise(33000, 3, 9, 3)},
  };
  for (const auto& picture : pictures) {
    for (TBandCoding coding : kCodings) {
      SCOPED_TRACE(::testing::Message() << picture.Name << ", coding " << int(coding));
      EXPECT_TRUE(SameImage(picture.Pixels, RoundTrip(picture.Pixels, coding)));
    }
  }
}

TEST(Encoder, EscapeValuesInThePictureSurviveEveryCoding) {
  // Every value used, runs of each, so that whichever values become escapes
  // appear as plain pixels, in pairs, triples and long runs.
  TPixelImage image{256, 40, {}};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Row 0 has runs of one and so holds all 256 values; row 4 has runs of five. In row 2, x = 6
      // to 8 all give 2 + 34 = 36. The y * 17 term moves the values along from row to row.
      const int run = 1 + (y % 5);
      image.Pixels.push_back(static_cast<std::uint8_t>((x / run + y * 17) & 0xFF));
    }
  }
  for (TBandCoding coding : kCodings) {
    SCOPED_TRACE(int(coding));
    EXPECT_TRUE(SameImage(image, RoundTrip(image, coding)));
  }
}

TEST(Encoder, LineArtIsMuchSmallerThanItsPixels) {
  const TPixelImage art = LineArt(376, 225, 3);
  const auto record = EncodeImageRecord("art", art);
  // The picture has 376 * 225 = 84600 pixels, so the whole record, header included, must stay
  // below 10575 bytes.
  EXPECT_LT(record.size(), art.Pixels.size() / 8);
}

TEST(Encoder, HeaderCarriesNameAndTransparency) {
  const auto record = EncodeImageRecord("sheep", Noise(10, 10, 1), {TBandCoding::Lines, 217});
  const TKP8ImageHeader header = TKP8ImageHeader::FromBytes(record.data());
  EXPECT_EQ(header.GetName(), "sheep");
  EXPECT_EQ(header.Transparent, 1);
  EXPECT_EQ(header.TransparentIndex, 217);
  EXPECT_EQ(header.State, kImageEncoded);
  EXPECT_EQ(header.Version, 3);
}

// Each call breaks one rule: a name of nine characters, a width of 65281 (refused although it fits
// in 16 bits), a picture without pixels, and 15 pixels where 4 x 4 needs 16.
TEST(Encoder, RefusesWhatCannotBeStored) {
  EXPECT_THROW(EncodeImageRecord("ninechars", Noise(2, 2, 1)), KP8Exception);
  EXPECT_THROW(EncodeImageRecord("wide", Noise(65281, 1, 1)), KP8Exception);
  EXPECT_THROW(EncodeImageRecord("empty", TPixelImage{}), KP8Exception);
  TPixelImage wrong{4, 4, std::vector<std::uint8_t>(15)};
  EXPECT_THROW(EncodeImageRecord("wrong", wrong), KP8Exception);
}

}  // namespace
}  // namespace vrell
