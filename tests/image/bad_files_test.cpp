#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "base/exceptions.h"
#include "headless/headless_platform.h"
#include "image/kp8_library.h"
#include "image/kp8_writer.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

// What the program says about each damaged file of tests/data/bad (made by
// tests/data/make_bad_files.py).
const std::map<std::string, std::string> kExpected = {
    {"bad-magic", "ValidateKP8FileHeader: header invalid"},
    {"bad-bits-byte", "ValidateKP8FileHeader: header invalid"},
    {"file-header-cut-short", "ValidateKP8FileHeader: header invalid"},
    {"palette-cut-short", "Open: library file truncated in its palette"},
    {"record-header-cut-short", "Invalid KP8 image header"},
    {"record-length-zero", "BuildIndex: image record length invalid"},
    {"record-length-negative", "BuildIndex: image record length invalid"},
    {"record-past-end-of-file", "BuildIndex: image record length invalid"},
    {"image-version-2", "Invalid KP8 image header"},
    {"image-state-0", "Invalid KP8 image header"},
    {"image-state-3", "Invalid KP8 image header"},
    {"image-width-0", "Invalid KP8 image header"},
    {"image-band-count-0", "Invalid KP8 image header"},
    {"image-band-count-not-the-geometry", "Invalid KP8 image header"},
    {"band-table-backwards", "Load: band table invalid"},
    {"stored-band-too-short", "Load: band size does not match the image size"},
    {"plain-band-too-long", "Load: band size does not match the image size"},
    {"line-code-7-in-first-row", "Decode: invalid line code"},
    {"copy-item-in-first-row", "Decode: invalid line code"},
    {"line-data-cut-short", "Decode: source buffer overflow"},
    {"raw-rows-cut-short", "Decode: source buffer overflow"},
    {"run-past-end-of-row", "Decode: output line overflow"},
    {"copy-code-past-end-of-row", "Decode: output line overflow"},
    {"simple-runs-cut-short", "Decode: source buffer overflow"},
    {"second-band-undecodable", "Decode: source buffer overflow"},
};

// Does everything the game does with a library: open it, load every image,
// make its surface and read every row.
std::string UseLibrary(const std::string& fileName) {
  headless::THeadlessDisplay display;
  TKP8Library library(display);
  try {
    library.Open(fileName);
    for (const auto& [name, position] : library.NameIndex) {
      TImageNode* node = library.LoadImage(name);
      testing::ReadPixels(*library.GetImageData(node));
      library.ReleaseImageData(node);
      library.ReleaseImage(node);
    }
  } catch (const KP8Exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(DamagedLibraries, EveryFileGivesItsError) {
  const std::filesystem::path folder = std::filesystem::path(VRELL_TEST_DATA_DIR) / "bad";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".kp8") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ++seen;
    const auto expected = kExpected.find(name);
    ASSERT_NE(expected, kExpected.end()) << "no expected error listed";
    EXPECT_EQ(UseLibrary(entry.path().string()), expected->second);
  }
  EXPECT_EQ(seen, static_cast<int>(kExpected.size()));
}

TEST(DamagedLibraries, RandomDamageGivesAnErrorOrAPicture) {
  // A small library with every band coding, then bytes changed, added and
  // cut at random: each result opens and decodes or says what is wrong.
  TKP8LibraryWriter writer(TPaletteEntries{});
  writer.AddImage("lines", testing::ColoredLineArt(60, 40, 1), {TBandCoding::Lines, -1});
  writer.AddImage("runs", testing::Noise(20, 30, 2, 3), {TBandCoding::SimpleRuns, 1});
  writer.AddImage("raw", testing::Noise(9, 5, 3), {TBandCoding::RawRows, -1});
  writer.AddImage("stored", testing::Noise(7, 6, 4), {TBandCoding::Stored, -1});
  const std::vector<std::uint8_t> good = writer.Bytes();
  std::mt19937 random(2024);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      // Damage lands after the palette, where the records are.
      const std::size_t at = 1030 + random() % (bytes.size() - 1030);
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<std::uint8_t>(random());
          break;
        case 1:
          bytes.resize(at);
          break;
        default:
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       static_cast<std::uint8_t>(random()));
      }
      if (bytes.size() <= 1030) break;
    }
    headless::THeadlessDisplay display;
    TKP8Library library(display);
    try {
      library.Open(std::make_unique<TMemoryStream>(bytes), "damaged.kp8");
    } catch (const KP8Exception&) {
      continue;
    }
    for (const auto& [name, position] : library.NameIndex) {
      try {
        TImageNode* node = library.LoadImage(name);
        testing::ReadPixels(*library.GetImageData(node));
      } catch (const KP8Exception&) {
      }
    }
  }
}

}  // namespace
}  // namespace vrell
