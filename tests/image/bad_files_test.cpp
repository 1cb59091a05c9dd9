#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/exceptions.h"
#include "image/kp8_library.h"
#include "support/fake_platform.h"
#include "support/image_compare.h"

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
  testing::TFakeDisplay display;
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

}  // namespace
}  // namespace vrell
