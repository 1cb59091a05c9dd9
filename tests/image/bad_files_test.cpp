#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "base/exceptions.h"
#include "headless/headless_platform.h"
#include "image/kp8_library.h"
#include "image/kp8_writer.h"
#include "support/image_compare.h"
#include "support/pictures.h"

namespace vrell {
namespace {

// What the program says about each damaged library of
// tests/data/bad/image_library (made by tests/data/make_bad_files.py and,
// from fuzz seeds, tests/data/make_bad_game_files.py).
const std::map<std::string, std::string> kExpected = {
    {"bad-magic", "ValidateKP8FileHeader: header invalid"},
    {"bad-bits-byte", "ValidateKP8FileHeader: header invalid"},
    {"file-header-cut-short", "ValidateKP8FileHeader: header invalid"},
    {"palette-cut-short", "Open: library file truncated in its palette"},
    {"no-palette", "Open: library file truncated in its palette"},
    {"record-header-cut-short", "Invalid KP8 image header"},
    {"stored-cut-in-the-record-header", "Invalid KP8 image header"},
    {"record-length-zero", "BuildIndex: image record length invalid"},
    {"record-length-negative", "BuildIndex: image record length invalid"},
    {"record-past-end-of-file", "BuildIndex: image record length invalid"},
    {"lines-cut-in-the-band", "BuildIndex: image record length invalid"},
    {"two-bands-second-cut-off", "BuildIndex: image record length invalid"},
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
  const std::filesystem::path folder =
      std::filesystem::path(VRELL_TEST_DATA_DIR) / "bad" / "image_library";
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
  // cut at random: each result opens and decodes or says what is wrong, with
  // one of the library's own messages. A record that lies wholly before the
  // first damaged byte decodes to its original picture; one the damage
  // reaches may still decode, to a picture of its header's size.
  const std::map<std::string, TPixelImage> pictures = {
      {"lines", testing::ColoredLineArt(60, 40, 1)},
      {"runs", testing::Noise(20, 30, 2, 3)},
      {"raw", testing::Noise(9, 5, 3)},
      {"stored", testing::Noise(7, 6, 4)},
  };
  TKP8LibraryWriter writer(TPaletteEntries{});
  writer.AddImage("lines", pictures.at("lines"), {TBandCoding::Lines, -1});
  writer.AddImage("runs", pictures.at("runs"), {TBandCoding::SimpleRuns, 1});
  writer.AddImage("raw", pictures.at("raw"), {TBandCoding::RawRows, -1});
  writer.AddImage("stored", pictures.at("stored"), {TBandCoding::Stored, -1});
  const std::vector<std::uint8_t> good = writer.Bytes();

  // Where each record of the undamaged library starts and ends.
  std::map<std::string, std::pair<std::int32_t, std::size_t>> records;
  {
    headless::THeadlessDisplay display;
    TKP8Library library(display);
    library.Open(std::make_unique<TMemoryStream>(good), "good.kp8");
    std::vector<std::int32_t> starts = library.RecordPositions();
    std::sort(starts.begin(), starts.end());
    for (const auto& [name, position] : library.NameIndex) {
      const auto next = std::upper_bound(starts.begin(), starts.end(), position);
      records[name] = {position,
                       next == starts.end() ? good.size() : static_cast<std::size_t>(*next)};
    }
    ASSERT_EQ(records.size(), pictures.size());
  }

  std::set<std::string> knownMessages = {"Load: image record truncated"};
  for (const auto& [file, message] : kExpected)
    knownMessages.insert(message);

  int refused = 0, intactDecoded = 0, damagedDecoded = 0, damagedRefused = 0;
  std::mt19937 random(2024);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::uint8_t> bytes = good;
    std::size_t firstDamage = bytes.size();
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      // Damage lands after the palette, where the records are.
      const std::size_t at = 1030 + random() % (bytes.size() - 1030);
      firstDamage = std::min(firstDamage, at);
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
    // Only the library's own error, with one of its messages, may come out.
    const auto expectKnown = [&](const KP8Exception& error) {
      EXPECT_TRUE(knownMessages.contains(error.what())) << error.what();
    };
    headless::THeadlessDisplay display;
    TKP8Library library(display);
    try {
      library.Open(std::make_unique<TMemoryStream>(bytes), "damaged.kp8");
    } catch (const KP8Exception& error) {
      expectKnown(error);
      ++refused;
      continue;
    }
    for (const auto& [name, position] : library.NameIndex) {
      // A damaged name may repeat an earlier one: the index then keeps the later record.
      const auto original = records.find(name);
      const bool intact = original != records.end() && original->second.first == position &&
                          original->second.second <= firstDamage;
      try {
        TImageNode* node = library.LoadImage(name);
        const TPixelImage decoded = testing::ReadPixels(*library.GetImageData(node));
        if (intact) {
          EXPECT_TRUE(testing::SameImage(pictures.at(name), decoded)) << name;
          ++intactDecoded;
        } else {
          EXPECT_EQ(decoded.Width, node->Image->Width()) << name;
          EXPECT_EQ(decoded.Height, node->Image->Height()) << name;
          ++damagedDecoded;
        }
        library.ReleaseImageData(node);
        library.ReleaseImage(node);
      } catch (const KP8Exception& error) {
        EXPECT_FALSE(intact) << name << ": " << error.what();
        expectKnown(error);
        ++damagedRefused;
      }
    }
  }
  // The damage reaches every outcome: files refused when opened, records
  // refused, damaged records that still decode, and intact ones.
  EXPECT_GT(refused, 0);
  EXPECT_GT(damagedRefused, 0);
  EXPECT_GT(damagedDecoded, 0);
  EXPECT_GT(intactDecoded, 0);
}

}  // namespace
}  // namespace vrell
