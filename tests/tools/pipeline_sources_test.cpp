// Sources other than the art: the stand-in items used while art is missing,
// and the layout files and pixel font of the interface images.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogue.h"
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

  std::vector<TNamedImage> Run(const std::string& text, const TLayoutLanguage& language = {},
                               std::vector<TLayoutPhrase>* phrases = nullptr) {
    std::ofstream(Dir / "test.layout") << text;
    return RunLayoutFile((Dir / "test.layout").string(), Palette, Font, language, phrases);
  }

  std::string Failure(const std::string& text, const TLayoutLanguage& language = {}) {
    try {
      Run(text, language);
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

// Rows of a raster as '#' for Index and '.' for anything else.
std::vector<std::string> Ink(const TRaster& raster, std::uint8_t index) {
  std::vector<std::string> rows;
  for (int y = 0; y < raster.Height; ++y) {
    rows.emplace_back();
    for (int x = 0; x < raster.Width; ++x)
      rows.back() += raster.At(x, y) == index ? '#' : '.';
  }
  return rows;
}

TCatalogue OneWord(const std::string& english, const std::string& translation) {
  return ParseCatalogue("<TS><context><name>PictureWords</name><message><source>" + english +
                            "</source><translation>" + translation +
                            "</translation></message></context></TS>",
                        "x.ts");
}

// Accents reach above the line and tails below it; Hebrew is drawn right to
// left, its first letter rightmost.
TEST_F(LayoutFile, TranslationsAreDrawnWithRowsAboveAndBelowTheLine) {
  const TCatalogue german = OneWord("AN", "ÄÇ");
  const auto images = Run("image a 11 12\nfill 0\ntext 0 3 9 \"AN\"\n", {"de", &german});
  EXPECT_EQ(Ink(images[0].Pixels, 9),
            (std::vector<std::string>{"...........", ".#.#.......", "...........", ".###...###.",
                                      "#...#.#...#", "#...#.#....", "#####.#....", "#...#.#....",
                                      "#...#.#...#", "#...#..###.", "........#..", ".......##.."}));

  const TCatalogue hebrew = OneWord("AN", "בו");  // bet, then vav
  const auto rtl = Run("image a 9 7\nfill 0\ntext 0 0 9 \"AN\"\n", {"he", &hebrew});
  EXPECT_EQ(Ink(rtl[0].Pixels, 9)[0], "##..####.");
  EXPECT_EQ(Ink(rtl[0].Pixels, 9)[6], ".#..#####");
}

// A phrase that does not fit takes two lines or a smaller scale where its
// step allows; otherwise the build stops naming language, phrase and
// overflow.
TEST_F(LayoutFile, PhrasesThatDoNotFitWrapShrinkOrStopTheBuild) {
  const TCatalogue german = OneWord("GO", "LOS LOS");  // 39 pixels wide, 34 a line at scale 2
  const std::string image = "image a 60 40\nfill 0\n";
  EXPECT_EQ(Failure(image + "ctext 0 10 38 9 \"GO\"\n", {"de", &german}),
            Dir.string() +
                "/test.layout:3: de: \"GO\" as \"LOS LOS\" is 1 pixel too wide for its place "
                "(38 pixels)");
  EXPECT_NE(Failure(image + "text 30 10 9 \"GO\" 1 within 22\n", {"de", &german})
                .find("17 pixels too wide"),
            std::string::npos);
  const auto inkedRows = [](const std::vector<std::string>& ink) {
    std::vector<int> rows;
    for (int y = 0; y < static_cast<int>(ink.size()); ++y)
      if (ink[y].find('#') != std::string::npos) rows.push_back(y);
    return rows;
  };
  // Two lines at scale 2, 20 rows apart, centred on the line's middle.
  const auto wrapped =
      Ink(Run(image + "ctext 0 10 38 9 \"GO\" 2 wrap\n", {"de", &german})[0].Pixels, 9);
  const std::vector<int> rows = inkedRows(wrapped);
  EXPECT_EQ(rows.front(), 0);
  EXPECT_EQ(rows.back(), 33);
  EXPECT_EQ(wrapped[0], wrapped[20]);
  EXPECT_EQ(wrapped[0].find('#'), 2u);
  for (int y = 14; y < 20; ++y)
    EXPECT_EQ(wrapped[y].find('#'), std::string::npos) << y;
  // One line at scale 1, centred both ways.
  const auto shrunk =
      Ink(Run(image + "ctext 0 10 41 9 \"GO\" 2 shrink 1\n", {"de", &german})[0].Pixels, 9);
  EXPECT_EQ(inkedRows(shrunk).front(), 13);
  EXPECT_EQ(inkedRows(shrunk).back(), 19);
  EXPECT_EQ(shrunk[13].find('#'), 1u);
  const TCatalogue french = OneWord("GO", "LOS\u00a0LOS");
  // A no-break space is as wide as a space, and the phrase stays on one line
  // (78 pixels at scale 2) where "LOS LOS" took two.
  EXPECT_NE(Failure(image + "ctext 0 10 38 9 \"GO\" 2 wrap\n", {"fr", &french})
                .find("is 40 pixels too wide"),
            std::string::npos);
  EXPECT_EQ(Failure(image + "text 0 0 9 \"GO\" 2 shrink 2\n"),
            Dir.string() + "/test.layout:3: shrink takes a scale below the text's");
}

// The English phrases and the images that hold them are known; the game's
// name is not among them; a missing translation stops the build.
TEST_F(LayoutFile, PhrasesAreListedAndEveryOneNeedsATranslation) {
  std::vector<TLayoutPhrase> phrases;
  const auto images =
      Run("image a 90 9\ntext 0 0 9 \"GO\" 1 within 30\nimage b 90 9\ntext 0 0 9 \"VRELL\" "
          "untranslated\n",
          {}, &phrases);
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(phrases[0].Text, "GO");
  EXPECT_EQ(phrases[0].Image, "a");
  EXPECT_EQ(phrases[0].Where, "test.layout:2");
  EXPECT_EQ(phrases[0].Width, 30);
  EXPECT_TRUE(images[0].Lettered);
  EXPECT_FALSE(images[1].Lettered);
  const TCatalogue german = OneWord("STOP", "HALT");
  EXPECT_EQ(Failure("image a 90 9\ntext 0 0 9 \"GO\"\n", {"de", &german}),
            "x.ts: no translation of PictureWords \"GO\"");
}

}  // namespace
}  // namespace vrell::pipeline
