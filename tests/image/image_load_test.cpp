/*
 * Takes single image records through their life: encoded in memory, loaded from a stream, decoded
 * into a surface, or built blank. Tests damage chosen bytes of a valid record and check both the
 * error and the state left behind, because a failed load, build or decode has to leave the image
 * empty. Loading and decoding are separate steps, so a record can load well and still fail when
 * its surface is first asked for.
 */
#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "base/stream.h"
#include "image/image_data.h"
#include "image/kp8_image.h"
#include "image/kp8_writer.h"
#include "support/pictures.h"

namespace vrell {
namespace {

std::vector<std::uint8_t> Record(TBandCoding coding = TBandCoding::Lines) {
  return EncodeImageRecord("Sheep", testing::Noise(40, 30, 1), {coding, -1});
}

TEST(ImageRecord, HeadersAreCheckedButNamesAlwaysRead) {
  struct TCase {
    const char* Name;
    int Offset;
    std::uint8_t Value;
  };
  // Offsets count from the start of the record, whose header is 18 bytes long. Setting one byte is
  // enough to spoil the version, state or band count.
  const TCase cases[] = {{"version 2", 16, 2}, {"state 0", 13, 0}, {"state 3", 13, 3},
                         {"no bands", 12, 0},  {"width 0", 8, 0},  {"height 0", 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto bytes = Record();
    bytes[c.Offset] = c.Value;
    // Width and height take two bytes each, so the second must be cleared as well for the value to
    // be zero.
    if (c.Offset == 8 || c.Offset == 10) bytes[c.Offset + 1] = 0;
    TMemoryStream names(bytes);
    EXPECT_EQ(TKP8Image::ReadName(names), "Sheep");
    // The name can be read even from a header that Load refuses, and the read still moves past the
    // whole header.
    EXPECT_EQ(names.Position(), 18);
    TMemoryStream sizes(bytes);
    EXPECT_THROW(TKP8Image::ReadStoredSize(sizes), KP8Exception);
    TMemoryStream stream(bytes);
    TKP8Image image;
    try {
      image.Load(stream);
      ADD_FAILURE() << "loaded";
    } catch (const KP8Exception& e) {
      EXPECT_STREQ(e.what(), "Invalid KP8 image header");
    }
    EXPECT_EQ(image.Header.State, kImageEmpty);
    EXPECT_TRUE(image.Segments.empty());
    EXPECT_EQ(image.Source, nullptr);
  }
}

TEST(ImageRecord, LoadReadsNoBandDataAndStopsAtTheEnd) {
  const auto bytes = Record(TBandCoding::Stored);
  TMemoryStream stream(bytes);
  TKP8Image image;
  image.Load(stream);
  // Load steps over the band data without reading it, so the stream is left where a following
  // record would begin.
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size()));
  TMemoryStream sizes(bytes);
  EXPECT_EQ(TKP8Image::ReadStoredSize(sizes), static_cast<std::int32_t>(bytes.size()));
  ASSERT_EQ(image.Segments.size(), 1u);
  TKP8ImageSegment& band = *image.Segments[0];
  EXPECT_TRUE(band.Handle->IsDiscarded());
  EXPECT_EQ(band.Size, 40 * 30);
  // The first lock brings the rows in, as stored.
  const std::uint8_t* rows = band.Lock();
  // Band data starts after the 18-byte header, one 4-byte table entry and 3 bytes in front of the
  // rows.
  EXPECT_EQ(rows[0], bytes[18 + 4 + 3]);
  EXPECT_EQ(band.Lock(), rows);
  // Locks are not counted: the band was locked twice, yet one Unlock clears Data. Pointers from
  // either lock must not be used after it.
  band.Unlock();
  EXPECT_EQ(band.Data, nullptr);
}

TEST(ImageRecord, BandsWithoutMemoryCannotBeLocked) {
  TKP8ImageSegment band(nullptr, 0);
  try {
    band.Lock();
    ADD_FAILURE();
  } catch (const KP8Exception& e) {
    EXPECT_STREQ(e.what(), "Segment Lock: segment buffer not allocated");
  }
}

TEST(ImageRecord, BuildMakesBlankImagesOfEverySize) {
  TKP8Image image;
  image.Build("averylongname", 320, 512);
  EXPECT_EQ(image.Header.GetName(), "averylon");
  EXPECT_EQ(image.Header.State, kImageDecoded);
  EXPECT_EQ(image.Segments.size(), 3u);
  EXPECT_EQ(image.Header.Version, 3);
  // Build takes the height before the width: this asks for 2 rows of 65300 bytes, and a row that
  // long fits no band. The failure also drops the image built before it.
  EXPECT_THROW(image.Build("wide", 2, 65300), KP8Exception);
  EXPECT_EQ(image.Header.State, kImageEmpty);
  // A picture without pixels still gets a surface. Filling it does nothing, while reading a pixel
  // from it throws.
  image.Build("empty", 0, 0);
  TPBMInfo info = TPBMInfo::MakeDefault();
  auto surface = image.MakeImageData(&info);
  ASSERT_NE(surface, nullptr);
  surface->FillRect({0, 0, 10, 10}, 1);
  EXPECT_THROW(surface->GetPixel({0, 0}), KP8Exception);
  image.ReleaseImageData(std::move(surface));
}

TEST(ImageRecord, FailedDecodingLeavesNoSurface) {
  auto bytes = Record();
  bytes.resize(bytes.size() - 1);
  TMemoryStream stream(bytes);
  TKP8Image image;
  // The band table still names the missing byte: the record is cut short.
  EXPECT_THROW(image.Load(stream), KP8Exception);
  // A record that loads but cannot be decoded: its first row begins with a
  // copy from the row above, which a band's first row does not have.
  bytes = Record();
  // The table has one 4-byte entry per band, so its length follows from the band count in byte 12.
  const std::size_t firstCode = 18 + 4 * std::size_t{bytes[12]} + 3;
  bytes[firstCode] = 7;
  TMemoryStream other(bytes);
  image.Load(other);
  ASSERT_EQ(image.Header.State, kImageEncoded);
  TPBMInfo info = TPBMInfo::MakeDefault();
  std::string error;
  // Decoding happens here, not in Load. The failure comes back as a null surface with its text in
  // error, not as an exception.
  EXPECT_EQ(image.MakeImageData(&info, &error), nullptr);
  EXPECT_EQ(error, "Decode: invalid line code");
  EXPECT_EQ(image.Header.State, kImageEmpty);
  EXPECT_TRUE(image.Segments.empty());
  // Nothing half decoded is handed out later either.
  EXPECT_EQ(image.MakeImageData(&info, &error), nullptr);
  EXPECT_EQ(error, "MakeImageData: image not loaded");
}

}  // namespace
}  // namespace vrell
