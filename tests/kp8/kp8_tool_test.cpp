/*
 * Runs the kp8 command line tool as a separate process and judges it by exit status, printed text
 * and the files it writes. The fixture gives each test its own folder holding a palette file, and
 * the tool and the test exchange everything through that folder. One test packs generated pictures
 * into a library, then lists it, dumps each picture back and prints the palette, comparing each
 * result with the data still in memory. The other feeds it bad input and expects a non-zero status
 * with a telling message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "gpl_palette.h"
#include "png_io.h"
#include "support/pictures.h"
#include "support/run_tool.h"

namespace vrell {
namespace {

namespace fs = std::filesystem;

class Kp8ToolTest : public ::testing::Test {
 protected:
  // The process id keeps parallel runs apart; the folder is emptied first because a killed run may
  // have left files under the same name.
  Kp8ToolTest() {
    Folder = fs::temp_directory_path() /
             ("kp8-test-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(::getpid()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    for (int i = 0; i < 256; ++i) {
      // Red equals the index, so no two entries are alike and a swapped entry shows. Green wraps
      // at 256: entry 100 is 100, 44, 155.
      Palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3),
                    static_cast<std::uint8_t>(255 - i), 0};
    }
    WriteText("colours.gpl", tools::FormatGimpPalette(Palette, "test"));
  }
  // Also runs after a failed ASSERT, which only returns from the test body.
  ~Kp8ToolTest() override { fs::remove_all(Folder); }

  std::string Path(const std::string& name) const { return (Folder / name).string(); }
  void WriteText(const std::string& name, const std::string& text) {
    WriteTextFile(Path(name), text);
  }
  std::string ReadText(const std::string& name) { return ReadTextFile(Path(name)); }

  // Arguments can use bare file names because the tool is given Folder to run in; the test itself
  // reaches the same files through Path.
  testing::TToolRun Kp8(const std::string& arguments) {
    return testing::RunTool(testing::BuildBin() + "kp8 " + arguments, Folder.string());
  }

  fs::path Folder;
  TPaletteEntries Palette{};
};

TEST_F(Kp8ToolTest, PackedImagesComeBackExactly) {
  struct TItem {
    std::string Name;
    TPixelImage Pixels;
    // -1 means none; 0 is a real index, as "dot" checks, hence the tests for >= 0.
    int Transparent;
  };
  const std::vector<TItem> items = {
      {"art", testing::LineArt(376, 225, 1), -1},
      {"work", testing::ColoredLineArt(512, 320, 2), -1},
      {"sprite", testing::Noise(37, 20, 3, 6), 5},
      {"dot", testing::Noise(1, 1, 4), 0},
  };
  std::string arguments = "pack lib.kp8 colours.gpl";
  for (const auto& item : items) {
    tools::WriteIndexedPng(Path(item.Name + ".png"), item.Pixels, Palette);
    // The sprite, for example, becomes " sprite=sprite.png@5".
    arguments += " " + item.Name + "=" + item.Name + ".png";
    if (item.Transparent >= 0) arguments += "@" + std::to_string(item.Transparent);
  }
  const testing::TToolRun pack = Kp8(arguments);
  ASSERT_EQ(pack.Status, 0) << pack.Errors;

  const testing::TToolRun list = Kp8("list lib.kp8");
  ASSERT_EQ(list.Status, 0) << list.Errors;
  // Expects one line per image, in the order they were packed.
  std::istringstream lines(list.Output);
  for (const auto& item : items) {
    // Read as text, since an image without a transparent index shows "-".
    std::string name, transparent;
    int width, height, bands, state, bytes;
    lines >> name >> width >> height >> bands >> state >> transparent >> bytes;
    EXPECT_EQ(name, item.Name);
    EXPECT_EQ(width, item.Pixels.Width);
    EXPECT_EQ(height, item.Pixels.Height);
    EXPECT_EQ(bands, item.Name == "work" ? 3 : item.Name == "art" ? 2 : 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(transparent,
              item.Transparent >= 0 ? std::to_string(item.Transparent) : std::string("-"));
    EXPECT_GT(bytes, 18);
  }

  for (const auto& item : items) {
    SCOPED_TRACE(item.Name);
    // The raw dump checks the stored pixels without PNG coding in between, so a failure of the
    // second dump alone points to the PNG output.
    ASSERT_EQ(Kp8("dump --raw lib.kp8 " + item.Name + " raw.bin").Status, 0);
    EXPECT_EQ(vrell::ReadWholeFile(Path("raw.bin")), item.Pixels.Pixels);
    ASSERT_EQ(Kp8("dump lib.kp8 " + item.Name + " back.png").Status, 0);
    EXPECT_EQ(tools::ReadIndexedPng(Path("back.png")).Pixels, item.Pixels.Pixels);
  }

  const testing::TToolRun palette = Kp8("palette lib.kp8");
  ASSERT_EQ(palette.Status, 0);
  std::string expected;
  for (int i = 0; i < 256; ++i) {
    expected += std::to_string(i) + " " + std::to_string(Palette[i].Red) + " " +
                std::to_string(Palette[i].Green) + " " + std::to_string(Palette[i].Blue) + "\n";
  }
  EXPECT_EQ(palette.Output, expected);
}

TEST_F(Kp8ToolTest, FailuresExitNonZeroWithTheReason) {
  tools::WriteIndexedPng(Path("a.png"), testing::Noise(4, 4, 1), Palette);
  // One colour short of the 256 a palette needs.
  std::string short_palette = "GIMP Palette\n";
  for (int i = 0; i < 255; ++i)
    short_palette += "1 2 3\n";
  WriteText("short.gpl", short_palette);
  WriteText("notpng.png", "hello");
  struct TCase {
    std::string Arguments;
    std::string Message;  // part of what stderr says
  };
  // Each case spoils one thing and keeps the rest valid, so that the message can only come from
  // that fault: "toolongname" has 11 characters, and 300 lies beyond the last index, 255.
  const TCase cases[] = {
      {"list missing.kp8", "missing.kp8"},
      {"list a.png", "ValidateKP8FileHeader: header invalid"},
      {"pack x.kp8 short.gpl a=a.png", "255 colours"},
      {"pack x.kp8 colours.gpl a=notpng.png", "notpng.png"},
      {"pack x.kp8 colours.gpl toolongname=a.png", "longer than 8"},
      {"pack x.kp8 colours.gpl a=a.png@300", "transparent index"},
      {"pack x.kp8 colours.gpl a.png", "NAME=FILE.png"},
      {"frobnicate", "usage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const testing::TToolRun run = Kp8(c.Arguments);
    EXPECT_NE(run.Status, 0);
    EXPECT_NE(run.Errors.find(c.Message), std::string::npos) << run.Errors;
  }
  // A good library is needed here, so that the dump fails over the image name and not over the
  // file.
  ASSERT_EQ(Kp8("pack lib.kp8 colours.gpl a=a.png").Status, 0);
  const testing::TToolRun missing = Kp8("dump --raw lib.kp8 B out.bin");
  EXPECT_NE(missing.Status, 0);
  EXPECT_NE(missing.Errors.find("Image \"B\" does not exist"), std::string::npos);
}

}  // namespace
}  // namespace vrell
