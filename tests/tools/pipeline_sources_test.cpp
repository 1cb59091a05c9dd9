// Sources other than the art: the stand-in items used while art is missing,
// and the layout files and pixel font of the interface images.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "coloring/picture_map.h"
#include "data_build.h"
#include "layout.h"
#include "picture_map.h"

namespace vrell::pipeline {
namespace {
namespace fs = std::filesystem;

const std::string kAssets = std::string(VRELL_TEST_DATA_DIR) + "/../../assets";

TEST(FixtureItems, StandInForMissingArtFromEndToEnd) {
  // Sources with the interface but no item art at all: the stand-ins must
  // pass every rule and give complete data files.
  const fs::path assets =
      fs::temp_directory_path() / ("vrell-no-art-" + std::to_string(::getpid()));
  fs::remove_all(assets);
  fs::create_directories(assets / "items");
  fs::copy_file(kAssets + "/palette.gpl", assets / "palette.gpl");
  fs::copy(kAssets + "/ui", assets / "ui");
  const TDataSet data = BuildDataSet(assets.string());
  for (const TItemArt& item : data.Items)
    EXPECT_TRUE(item.Fixture) << item.Item;
  EXPECT_TRUE(data.Warnings.empty()) << data.Warnings.front();
  const fs::path map = assets / "vrellmap.dat";
  std::ofstream(map, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.MapFile.data()),
             static_cast<std::streamsize>(data.MapFile.size()));
  EXPECT_NO_THROW(coloring::LoadMap(map.string()));
  fs::remove_all(assets);
}

class LayoutFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("vrell-layout-" + std::to_string(::getpid()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    std::ofstream(Dir / "dot.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\" "
           "shape-rendering=\"crispEdges\"><rect width=\"1\" height=\"1\" fill=\"#fe00fe\"/></svg>";
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::vector<TNamedImage> Run(const std::string& text) {
    std::ofstream(Dir / "test.layout") << text;
    return RunLayoutFile((Dir / "test.layout").string(), Palette, Font);
  }

  std::string Failure(const std::string& text) {
    try {
      Run(text);
    } catch (const TPipelineError& error) {
      return error.what();
    }
    return "(no error)";
  }

  fs::path Dir;
  TPalette Palette = TPalette::Load(kAssets + "/palette.gpl");
  TPixelFont Font = TPixelFont::Load(kAssets + "/ui/font.txt");
};

TEST_F(LayoutFile, DrawsEachStepInExactIndices) {
  const auto images =
      Run("# comment\n"
          "image one 12 9 see-through 217\n"
          "rect 1 1 3 2 10\n"
          "bevel 0 4 4 3 20 30\n"
          "svg 5 0 dot.svg #fe00fe=16\n"
          "text 5 2 40 \"I\"\n"
          "image two 2 2\n"
          "fill 62\n");
  ASSERT_EQ(images.size(), 2u);
  const TRaster& one = images[0].Pixels;
  EXPECT_EQ(images[0].Transparent, 217);
  EXPECT_EQ(one.At(0, 0), 217);  // untouched: see-through
  EXPECT_EQ(one.At(3, 2), 10);   // rect
  EXPECT_EQ(one.At(0, 4), 20);   // bevel: light top-left
  EXPECT_EQ(one.At(3, 6), 30);   // dark bottom-right
  EXPECT_EQ(one.At(1, 5), 217);  // inside the bevel
  EXPECT_EQ(one.At(5, 0), 16);   // the SVG's mapped colour
  EXPECT_EQ(one.At(6, 0), 217);  // its uncovered pixel leaves the image alone
  EXPECT_EQ(one.At(5, 2), 40);   // "I": top bar, 3 wide
  EXPECT_EQ(one.At(6, 3), 40);   // its stem
  EXPECT_EQ(one.At(5, 3), 217);
  EXPECT_EQ(images[1].Pixels.Pixels, std::vector<std::uint8_t>(4, 62));
  EXPECT_EQ(images[1].Transparent, -1);
}

TEST_F(LayoutFile, NamesTheFileAndLineOfAStepItCannotDo) {
  EXPECT_NE(Failure("image a 2 2\nsmudge 1\n").find("test.layout:2: unknown step 'smudge'"),
            std::string::npos);
  EXPECT_NE(Failure("rect 0 0 1 1 3\n").find("test.layout:1: 'rect' before the first 'image'"),
            std::string::npos);
  EXPECT_NE(Failure("image a 2 2\nfill 256\n").find("256 is not a palette index"),
            std::string::npos);
  EXPECT_NE(Failure("image a 9 9\ntext 0 0 40 \"~\"\n").find("no glyph for '~'"),
            std::string::npos);
  EXPECT_NE(Failure("image a 2 2\nsvg 0 0 dot.svg\n").find("has colour #fe00fe"),
            std::string::npos);
}

}  // namespace
}  // namespace vrell::pipeline
