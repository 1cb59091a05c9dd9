/*
 * Tests the picture library from opening a file in memory to drawing on a device. Most tests write
 * a library with the fixture's helpers, open it, load nodes by name and borrow surfaces from them.
 * Nodes and surfaces have separate counts, and band data is fetched from the stream only when
 * pixels are needed, so the tests watch both the counts and the bytes read. Overrides, blank
 * images, palettes and registered references are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/exceptions.h"
#include "headless/headless_platform.h"
#include "image/kp8_library.h"
#include "image/kp8_writer.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

using testing::Noise;
using testing::ReadPixels;
using testing::SameImage;
using TBytes = std::vector<std::uint8_t>;

// Gives the entries differing colours, with the blue part wrapping at 256: entry 40 gets 280 - 256
// = 24. Entry 0 is 0, 255, 0 and entry 255 is 255, 0, 249, so black and white found at the ends of
// a display palette cannot have come from the file.
TPaletteEntries TestPalette() {
  TPaletteEntries palette{};
  for (int i = 0; i < 256; ++i) {
    palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>(i * 7), 0};
  }
  return palette;
}

// Counts the bytes read through it, to see when band data is fetched.
class TCountingStream final : public TStream {
 public:
  explicit TCountingStream(TBytes bytes) : Inner_(std::move(bytes)) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t got = Inner_.Read(buffer, count);
    // Adds what was really delivered, which near the end of the data can be less than was asked
    // for.
    BytesRead += got;
    return got;
  }
  void Write(const void* buffer, std::size_t count) override { Inner_.Write(buffer, count); }
  std::int64_t Position() const override { return Inner_.Position(); }
  void Seek(std::int64_t position) override { Inner_.Seek(position); }
  std::int64_t Size() const override { return Inner_.Size(); }
  std::size_t BytesRead = 0;

 private:
  TMemoryStream Inner_;
};

class LibraryTest : public ::testing::Test {
 protected:
  // Writes the given pictures, in order, into a complete library file with the test palette. Names
  // may repeat, which the lookup test relies on.
  TBytes Bytes(const std::vector<std::pair<std::string, TPixelImage>>& images,
               TBandCoding coding = TBandCoding::Smallest) {
    TKP8LibraryWriter writer(TestPalette());
    for (const auto& [name, pixels] : images)
      writer.AddImage(name, pixels, {coding, -1});
    return writer.Bytes();
  }
  // Opens the bytes and returns the stream so that a test can watch its counter. The library owns
  // the stream; the pointer must not be used once the library has let go of it, for example by
  // opening another file.
  TCountingStream* OpenBytes(TBytes bytes) {
    auto stream = std::make_unique<TCountingStream>(std::move(bytes));
    TCountingStream* raw = stream.get();
    Library.Open(std::move(stream), "test.kp8");
    return raw;
  }
  // Turns the outcome of opening into text, so that a test can compare success and failure in the
  // same way.
  std::string OpenError(TBytes bytes) {
    try {
      OpenBytes(std::move(bytes));
    } catch (const KP8Exception& e) {
      return e.what();
    }
    return "no error";
  }

  // Declared before the library that is built on it, so it is also destroyed after it.
  headless::THeadlessDisplay Display;
  TKP8Library Library{Display};
  const TPixelImage Cat = Noise(20, 10, 1);
  const TPixelImage Dog = Noise(33, 7, 2, 5);
};

TEST_F(LibraryTest, FileHeaderBytes) {
  TBytes good = Bytes({});
  good[3] = 0xA7;  // never looked at
  EXPECT_EQ(OpenError(good), "no error");
  EXPECT_TRUE(Library.IsOpen());
  EXPECT_TRUE(Library.NameIndex.empty());
  // With no images the file is 6 header bytes and 256 palette entries of 4 bytes: 6 + 1024 = 1030.
  EXPECT_EQ(Library.FileSize, 1030);
  for (std::uint8_t word : {1, 3}) {
    TBytes bad = Bytes({});
    bad[4] = word;
    // The library was open from the step above. A refused file does not bring the old one back:
    // the library ends up closed and without a palette.
    EXPECT_EQ(OpenError(bad), "ValidateKP8FileHeader: header invalid");
    EXPECT_FALSE(Library.IsOpen());
    EXPECT_FALSE(Library.Palette.has_value());
  }
}

TEST_F(LibraryTest, NamesAreFoundWithoutRegardToCaseAndTheLastOneWins) {
  OpenBytes(Bytes({{"cat", Cat}, {"Dog", Dog}, {"cat", Dog}}));
  EXPECT_TRUE(Library.ImageExists("CAT"));
  EXPECT_TRUE(Library.ImageExists("dog"));
  EXPECT_FALSE(Library.ImageExists("cow"));
  // Both "cat" records are kept in the list of positions; only the name lookup prefers the later
  // one, which holds the Dog pixels.
  EXPECT_EQ(Library.RecordPositions().size(), 3u);
  TImageNode* node = Library.LoadImage("CaT");
  EXPECT_EQ(node->Name, "cat");
  EXPECT_TRUE(SameImage(Dog, ReadPixels(*Library.GetImageData(node))));
}

TEST_F(LibraryTest, ImagesAndSurfacesAreCounted) {
  OpenBytes(Bytes({{"cat", Cat}}));
  TImageNode* first = Library.LoadImage("cat");
  TImageNode* second = Library.LoadImage("CAT");
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->RefCount, 2);

  // Borrowing the surface raises DataUses, not RefCount. Both requests give the same surface, and
  // it lives until the second release.
  TKP8ImageData* surface = Library.GetImageData(first);
  EXPECT_EQ(Library.GetImageData(first), surface);
  EXPECT_EQ(first->DataUses, 2);
  Library.ReleaseImageData(first);
  EXPECT_EQ(first->ImageData.get(), surface);
  Library.ReleaseImageData(first);
  EXPECT_EQ(first->ImageData, nullptr);

  // Two loads need two releases: the node stays listed after the first and goes with the second,
  // so first must not be used afterwards.
  Library.ReleaseImage(first);
  EXPECT_EQ(Library.LoadedImages.Count(), 1);
  Library.ReleaseImage(first);
  EXPECT_EQ(Library.LoadedImages.Count(), 0);
  // Releasing null is allowed and does nothing.
  Library.ReleaseImage(nullptr);
}

TEST_F(LibraryTest, BlankImagesLiveUntilReleased) {
  // No file is open here, so blanks do not depend on one. The width comes first, unlike in
  // TKP8Image::Build.
  TImageNode* work = Library.CreateBlankImage("WORK", 512, 320);
  EXPECT_EQ(work->Name, "work");
  // A blank starts with a count of 0, not 1, and a single release still removes it, even though
  // the surface borrowed below was never given back.
  EXPECT_EQ(work->RefCount, 0);
  EXPECT_EQ(Library.GetImageData(work)->Width, 512);
  Library.ReleaseImage(work);
  EXPECT_EQ(Library.LoadedImages.Count(), 0);
}

// A name that asks for a picture never reaches a blank surface: whoever
// borrowed it would destroy it with its release while its maker draws on.
TEST_F(LibraryTest, LoadingPassesOverBlankImagesOfTheSameName) {
  OpenBytes(Bytes({{"cat", Cat}}));
  TImageNode* blank = Library.CreateBlankImage("CAT", 4, 4);
  TImageNode* work = Library.CreateBlankImage("WORK", 4, 4);
  TImageNode* cat = Library.LoadImage("cat");
  EXPECT_NE(cat, blank);
  EXPECT_TRUE(SameImage(Cat, ReadPixels(*Library.GetImageData(cat))));
  // The blank called "work" exists, but the file has no such record, so loading by that name
  // fails.
  EXPECT_THROW(Library.LoadImage("work"), KP8Exception);
  Library.ReleaseImageData(cat);
  Library.ReleaseImage(cat);
  EXPECT_TRUE(Library.LoadedImages.Contains(blank));
  EXPECT_TRUE(Library.LoadedImages.Contains(work));
  EXPECT_EQ(Library.LoadedImages.Count(), 2);
}

TEST_F(LibraryTest, MissingNamesAndNamesInUse) {
  OpenBytes(Bytes({{"cat", Cat}}));
  try {
    Library.LoadImage("Cow");
    ADD_FAILURE();
  } catch (const KP8Exception& e) {
    EXPECT_STREQ(e.what(), "Image \"Cow\" does not exist");
  }
  try {
    // The flag says whether the name is expected to exist: false throws when it is taken, true
    // when it is missing. Messages keep the caller's spelling, not the stored one.
    Library.CheckImage("CAT", false);
    ADD_FAILURE();
  } catch (const KP8Exception& e) {
    EXPECT_STREQ(e.what(), "Image name \"CAT\" is already in use");
  }
  EXPECT_NO_THROW(Library.CheckImage("cat", true));
  EXPECT_NO_THROW(Library.CheckImage("cow", false));
}

// A language's library replaces the images it holds by name, whatever their
// case; the rest still come from the first library.
TEST_F(LibraryTest, AnOverrideReplacesImagesByName) {
  const TPixelImage lettered = Noise(20, 10, 9);
  OpenBytes(Bytes({{"cat", Cat}, {"dog", Dog}}));
  Library.OpenOverride(std::make_unique<TMemoryStream>(Bytes({{"CAT", lettered}})), "de.kp8");
  ASSERT_NE(Library.Override(), nullptr);
  TImageNode* cat = Library.LoadImage("cat");
  TImageNode* dog = Library.LoadImage("dog");
  EXPECT_TRUE(SameImage(lettered, ReadPixels(*Library.GetImageData(cat))));
  EXPECT_TRUE(SameImage(Dog, ReadPixels(*Library.GetImageData(dog))));
  EXPECT_FALSE(Library.ImageExists("cow"));
  // Closing the library drops the override with it.
  Library.Close();
  EXPECT_EQ(Library.Override(), nullptr);
}

// An override that does not fit the library is refused whole, with a
// message naming what is wrong, and the English images stay in use.
TEST_F(LibraryTest, AnOverrideThatDoesNotFitIsRefused) {
  TBytes otherPalette = Bytes({{"cat", Cat}});
  // Flips one bit in palette entry 9, which starts at 6 + 4 * 9 = 42. A single differing colour is
  // enough to be refused.
  otherPalette[6 + 4 * 9] ^= 1;
  TBytes damaged = Bytes({{"cat", Cat}});
  damaged[1] = 'X';
  const struct {
    TBytes Bytes;
    std::string Error;
  } cases[] = {
      {Bytes({{"cow", Cat}}), "OpenOverride: de.kp8 holds an unknown image \"cow\""},
      {Bytes({{"cat", Dog}}), "OpenOverride: image \"cat\" in de.kp8 has another size"},
      {otherPalette, "OpenOverride: de.kp8 has another palette"},
      {damaged, "ValidateKP8FileHeader: header invalid"},
  };
  for (const auto& c : cases) {
    // Opening afresh in each round keeps one case's loaded nodes out of the next.
    OpenBytes(Bytes({{"cat", Cat}}));
    try {
      Library.OpenOverride(std::make_unique<TMemoryStream>(c.Bytes), "de.kp8");
      ADD_FAILURE() << c.Error;
    } catch (const KP8Exception& e) {
      EXPECT_EQ(e.what(), c.Error);
    }
    EXPECT_EQ(Library.Override(), nullptr);
    EXPECT_TRUE(Library.IsOpen());
    EXPECT_TRUE(SameImage(Cat, ReadPixels(*Library.GetImageData(Library.LoadImage("cat")))));
  }
}

TEST_F(LibraryTest, StoredBandsAreReadOnFirstUse) {
  // Rows of 300 bytes allow 217 to a band, so 400 rows are split into two bands of 200.
  const TPixelImage big = Noise(300, 400, 3);  // two bands
  TCountingStream* stream = OpenBytes(Bytes({{"big", big}}, TBandCoding::Stored));
  TImageNode* node = Library.LoadImage("big");
  TKP8ImageData* surface = Library.GetImageData(node);
  // Taken after the surface exists, so that only reads caused by touching pixels are counted.
  const std::size_t before = stream->BytesRead;
  ASSERT_EQ(node->Image->Segments.size(), 2u);
  EXPECT_TRUE(node->Image->Segments[0]->Handle->IsDiscarded());
  EXPECT_TRUE(node->Image->Segments[1]->Handle->IsDiscarded());
  EXPECT_EQ(surface->GetPixel({0, 0}), big.Pixels[0]);  // top row: band 1
  // One pixel brings in its whole band and nothing else: 200 rows of 300 bytes, 60000 in all. Band
  // 0, the lower half, is still unread.
  EXPECT_EQ(stream->BytesRead - before, TKP8ImageSegment::SegmentBytes(300, 400, 1));
  EXPECT_TRUE(node->Image->Segments[0]->Handle->IsDiscarded());
  EXPECT_TRUE(SameImage(big, ReadPixels(*surface)));
}

TEST_F(LibraryTest, UndecodableImagesReportTheDecoderError) {
  TBytes bytes = Bytes({{"cat", Cat}}, TBandCoding::Lines);
  // Cutting the file alone would make the load fail. The length in the band table is changed to
  // match, so that the fault is met by the decoder instead.
  bytes.resize(bytes.size() - 5);
  // Shorten the record's stated length to the bytes that are left.
  const std::size_t table = 1030 + 18;
  // The table entry counts from the start of the record, at byte 1030, and is stored lowest byte
  // first.
  const std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - 1030);
  for (int i = 0; i < 4; ++i)
    bytes[table + i] = static_cast<std::uint8_t>(length >> (8 * i));
  OpenBytes(bytes);
  TImageNode* node = nullptr;
  try {
    node = Library.LoadImage("cat");
    Library.GetImageData(node);
    ADD_FAILURE();
  } catch (const KP8Exception& e) {
    EXPECT_STREQ(e.what(), "Decode: source buffer overflow");
  }
}

TEST_F(LibraryTest, PaletteWithReservedDisplayColours) {
  // Must be set before GetHPal, which builds the palette on its first call and then returns the
  // same one.
  Display.Reserved = 20;
  for (int i = 0; i < 256; ++i)
    Display.System[i] = {1, 2, 3, 0};
  OpenBytes(Bytes({}));
  const TPlatformPalette* palette = Library.GetHPal();
  EXPECT_EQ(Library.GetHPal(), palette);
  const TPaletteEntries file = TestPalette();
  // With 20 reserved colours the display keeps 10 at each end, 0 to 9 and 246 to 255. These
  // numbers test the edges of both ranges.
  for (int i : {0, 9, 246, 255}) {
    EXPECT_EQ(palette->Entries[i], (TPaletteEntry{1, 2, 3, 0})) << i;
    // The system colours are also written back into the library's own palette bytes, where red is
    // the third byte of an entry.
    EXPECT_EQ((*Library.Palette)[4 * i + 2], 1) << i;
  }
  for (int i : {10, 128, 245}) {
    EXPECT_EQ(palette->Entries[i], (TPaletteEntry{file[i].Red, file[i].Green, file[i].Blue, 4}));
  }
}

TEST_F(LibraryTest, PaletteOnATrueColourDisplayAndAfterReopening) {
  OpenBytes(Bytes({}));
  const TPlatformPalette* palette = Library.GetHPal();
  // Without reserved colours, only the two ends are replaced, by black and white, and their flags
  // stay 0.
  EXPECT_EQ(palette->Entries[0], (TPaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(palette->Entries[255], (TPaletteEntry{255, 255, 255, 0}));
  EXPECT_EQ(palette->Entries[1].Flags, 4);
  EXPECT_EQ(palette->Entries[254].Flags, 4);
  Display.Reserved = 20;
  OpenBytes(Bytes({}));
  // Reopening discards the palette built earlier: entry 5 now falls in the reserved range and
  // loses its flag. The older pointer is not used after this.
  EXPECT_EQ(Library.GetHPal()->Entries[5].Flags, 0);
  Library.Close();
  EXPECT_THROW(Library.GetHPal(), KP8Exception);
}

TEST_F(LibraryTest, DrawImageShowsTheWholeImage) {
  const TPixelImage big = Noise(200, 400, 9);
  OpenBytes(Bytes({{"big", big}}));
  TImageNode* node = Library.LoadImage("big");
  headless::THeadlessDevice device(200, 400);
  Library.DrawImage(device, {0, 0}, node);
  // A picture of 200 x 400 has two bands, and drawing makes one copy to the device for each.
  EXPECT_EQ(device.Copies.size(), 2u);
  EXPECT_TRUE(SameImage(big, TPixelImage{200, 400, device.Pixels}));
}

TEST(Library, RegisteredReferencesAreClearedWhenTheLibraryGoes) {
  headless::THeadlessDisplay display;
  auto library = std::make_unique<TKP8Library>(display);
  TKP8Library second(display);
  TKP8Library* held = library.get();
  TKP8Library* other = &second;  // does not hold this library: ignored
  TKP8Library* dropped = library.get();
  // The library remembers the variable itself, not just its value, so that it can set it to null
  // when it is destroyed.
  library->RegisterReference(held);
  library->RegisterReference(other);
  library->RegisterReference(dropped);
  library->UnregisterReference(dropped);
  library.reset();
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(other, &second);
  // Unregistered in time, so it keeps its old address. It may be compared but no longer followed.
  EXPECT_NE(dropped, nullptr);
}

}  // namespace
}  // namespace vrell
