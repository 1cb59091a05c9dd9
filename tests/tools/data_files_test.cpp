// The data files the build made (bin/vrell.kp8, bin/dat/), read the way the
// program reads them: complete, consistent with the art, and rebuilt to the
// same bytes from the same sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/whole_file.h"
#include "build_bin.h"
#include "coloring/catalogue.h"
#include "coloring/picture_map.h"
#include "data_build.h"
#include "headless/headless_platform.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "regions.h"

namespace vrell::pipeline {
namespace {
namespace fs = std::filesystem;

// Each test gets a fresh fixture with the built library and map opened anew. Pixels keeps what it
// decoded, since one sheet serves eight items and is asked for in several variants.
class BuiltData : public ::testing::Test {
 protected:
  void SetUp() override {
    Library.Open((BinDir() / "vrell.kp8").string());
    Map = coloring::LoadMap((BinDir() / "dat" / "vrellmap.dat").string());
  }

  // An image's pixels as the program decodes them.
  const TRaster& Pixels(const std::string& name) {
    auto cached = Decoded.find(name);
    if (cached != Decoded.end()) return cached->second;
    TImageNode* node = Library.LoadImage(name);
    TKP8ImageData* surface = Library.GetImageData(node);
    TRaster raster(surface->Width, surface->Height);
    // The pixels are copied out before the two releases, which go in the reverse order of loading:
    // first the image data, then the image.
    raster.Pixels = PixelsOf(*surface);
    Library.ReleaseImageData(node);
    Library.ReleaseImage(node);
    // Adding entries to a std::map does not move the others, so a reference returned earlier holds
    // while further images are decoded.
    return Decoded.emplace(name, std::move(raster)).first->second;
  }

  // Must be declared before Library, which is built with it and destroyed first.
  headless::THeadlessDisplay Display;
  TKP8Library Library{Display};
  coloring::TMapData Map;
  std::map<std::string, TRaster> Decoded;
};

// Seeds of item Item as the program places them: halved first, then flipped
// within the image's width.
std::vector<TPoint> PlacedSeeds(const coloring::MapRecord& record, bool half, bool mirrored,
                                int width) {
  // Regions count from 1. For example, seed (7, 5) halves to (3, 2), and mirrored in an image 10
  // wide its X becomes 10 - 1 - 3 = 6.
  std::vector<TPoint> seeds;
  for (int r = 1; r <= record.RegionCount(); ++r) {
    TPoint seed = record.Seed(r);
    if (half) seed = {seed.X / 2, seed.Y / 2};
    if (mirrored) seed.X = width - 1 - seed.X;
    seeds.push_back(seed);
  }
  return seeds;
}

TEST_F(BuiltData, EverySeedLiesInItsOwnBlankRegionAtEverySizeAndOrientation) {
  int regions = 0;
  for (int item = 0; item < kItemCount; ++item) {
    const auto record = coloring::CopyMapRecord(Map, static_cast<std::uint8_t>(item));
    regions += record->RegionCount();
    const bool object = !IsBackground(item);
    const std::uint8_t blank = BlankColor(item);
    // Objects have four variants: 2 and 3 are halved, 1 and 3 mirrored. Backgrounds are checked at
    // full size only, so they stop after 1.
    for (int variant = 0; variant < (object ? 4 : 2); ++variant) {
      const bool half = variant >= 2, mirrored = variant % 2 == 1;
      TRaster image;
      if (object) {
        TRect rect = coloring::ObjectRect(item);
        if (half) rect = coloring::HalfRect(rect);
        // Seeds count from the corner of the item's own rectangle, and cutting it out first also
        // keeps regions from running on into a neighbour on the sheet.
        image = Crop(Pixels(coloring::SheetName(item, half)), rect.Left, rect.Top, RectWidth(rect),
                     RectHeight(rect));
      } else {
        image = Pixels(coloring::BackgroundName(item, true));
      }
      if (mirrored) image = MirrorLeftRight(image);
      const TRegionMap map = LabelRegions(image, blank);
      std::set<int> seen;
      for (const TPoint seed : PlacedSeeds(*record, half, mirrored, image.Width)) {
        const int label = map.LabelAt(seed.X, seed.Y);
        ASSERT_GE(label, 0) << "item " << item << (half ? " halved" : "")
                            << (mirrored ? " mirrored" : "") << ": seed (" << seed.X << ", "
                            << seed.Y << ") is not in a blank region";
        // Two seeds with one label would mean that two regions have run together, so filling one
        // would also fill the other.
        ASSERT_TRUE(seen.insert(label).second)
            << "item " << item << (half ? " halved" : "") << (mirrored ? " mirrored" : "")
            << ": two seeds share the region at (" << seed.X << ", " << seed.Y << ")";
      }
      // Only the full size must match region for region; a half-size drawing may have extra
      // pieces, for which the map builder just gives a warning.
      if (!half) {
        EXPECT_EQ(seen.size(), map.Regions.size()) << "item " << item << ": a region has no seed";
      }
    }
  }
  EXPECT_LE(regions, kMaxRegionsInMap);
  EXPECT_EQ(fs::file_size(BinDir() / "dat" / "vrellmap.dat"), 3390u);
}

TEST_F(BuiltData, TheRandomLookOfABackgroundKeepsItsRegionsApart) {
  // The program refills every region of "vrlbgN" from its seed, so no seed
  // may sit on outline and no two may share an area of one colour.
  for (int item = 0; item < kFirstObject; ++item) {
    const auto record = coloring::CopyMapRecord(Map, static_cast<std::uint8_t>(item));
    const TRaster& image = Pixels(coloring::BackgroundName(item, false));
    std::set<std::pair<int, int>> areas;
    for (const TPoint seed : PlacedSeeds(*record, false, false, image.Width)) {
      const std::uint8_t color = image.At(seed.X, seed.Y);
      ASSERT_TRUE(IsRandomFillColor(color)) << "item " << item;
      // Labels start anew for each colour, so a label alone does not identify an area; the set
      // therefore holds the colour with it.
      const TRegionMap same = LabelRegions(image, color);
      EXPECT_TRUE(areas.insert({color, same.LabelAt(seed.X, seed.Y)}).second) << "item " << item;
    }
  }
}

TEST_F(BuiltData, EveryImageTheProgramAsksForIsThereAtItsSize) {
  std::vector<TRequiredImage> wanted = RequiredImages();
  for (int item = kFirstObject; item < kItemCount; item += 8) {
    for (const bool half : {false, true}) {
      // A sheet must reach exactly as far as the furthest right and bottom edges among its eight
      // items.
      int width = 0, height = 0;
      for (int i = item; i < item + 8; ++i) {
        const TRect rect =
            half ? coloring::HalfRect(coloring::ObjectRect(i)) : coloring::ObjectRect(i);
        width = std::max(width, rect.Right), height = std::max(height, rect.Bottom);
      }
      wanted.push_back({coloring::SheetName(item, half), width, height});
    }
  }
  // The room script's backgrounds (the view's size) and frame sets (frame
  // height times frames).
  std::ifstream script(BinDir() / "dat" / "qvb_init.txt");
  std::string line;
  while (std::getline(script, line)) {
    // Lines with other commands add nothing. A width of -1 means that the width is not checked:
    // "FS 3 walk 40 6" asks only that "walk" be 40 * 6 = 240 high.
    std::istringstream words(line);
    std::string command, id, image;
    int frameHeight = 0, frames = 0;
    words >> command;
    if (command == "PIC" && words >> image) wanted.push_back({image, 512, 320});
    if (command == "FS" && words >> id >> image >> frameHeight >> frames)
      wanted.push_back({image, -1, frameHeight * frames});
  }
  for (const TRequiredImage& image : wanted) {
    SCOPED_TRACE(image.Name);
    ASSERT_TRUE(Library.ImageExists(image.Name));
    TImageNode* node = Library.LoadImage(image.Name);
    if (image.Width > 0) {
      EXPECT_EQ(node->Image->Width(), image.Width);
    }
    if (image.Height > 0) {
      EXPECT_EQ(node->Image->Height(), image.Height);
    }
    Library.ReleaseImage(node);
  }
}

// Each language's library opens over vrell.kp8 (same palette, images it
// has at their sizes) and replaces exactly the images with words, which
// differ from the English ones.
TEST_F(BuiltData, EachLanguageReplacesTheImagesWithWords) {
  std::istringstream languages(VRELL_LANGUAGES);
  for (std::string language; languages >> language;) {
    SCOPED_TRACE(language);
    // A library for each language, so that its override does not reach the fixture's Library, from
    // which Pixels takes the English picture below.
    TKP8Library english(Display);
    english.Open((BinDir() / "vrell.kp8").string());
    ASSERT_NO_THROW(english.OpenOverride((BinDir() / ("vrell-" + language + ".kp8")).string()));
    std::set<std::string> replaced;
    for (const auto& [name, position] : english.Override()->NameIndex)
      replaced.insert(name);
    // Comparing whole sets catches an image that was left out as well as one replaced needlessly.
    EXPECT_EQ(replaced, (std::set<std::string>{"ldsv_gfx", "titlebg", "vrellbg"}));
    TImageNode* node = english.LoadImage("ldsv_gfx");
    const std::vector<std::uint8_t> drawn = PixelsOf(*english.GetImageData(node));
    EXPECT_NE(drawn, Pixels("ldsv_gfx").Pixels);
    english.ReleaseImageData(node);
    english.ReleaseImage(node);
  }
}

TEST(DataFiles, TheSameSourcesGiveTheSameBytes) {
  // The process id keeps test runs at the same time from sharing the folder.
  const fs::path out =
      fs::temp_directory_path() / ("vrell-data-rebuild-" + std::to_string(::getpid()));
  fs::remove_all(out);
  BuildDataFiles(std::string(VRELL_TEST_DATA_DIR) + "/../../assets", out.string());
  // Compared inside EXPECT_TRUE so that a failure prints the file's name rather than thousands of
  // bytes.
  for (const char* file : {"vrell.kp8", "dat/vrellmap.dat"})
    EXPECT_TRUE(ReadWholeFile(out / file) == ReadWholeFile(BinDir() / file)) << file;
  fs::remove_all(out);
}

}  // namespace
}  // namespace vrell::pipeline
