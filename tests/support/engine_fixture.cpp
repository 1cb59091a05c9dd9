#include "support/engine_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/globals.h"
#include "image/kp8_writer.h"

namespace vrell::testing {

namespace {

template <class F>
TPixelImage Picture(std::uint16_t width, std::uint16_t height, F pixel) {
  TPixelImage image{width, height, {}};
  image.Pixels.resize(std::size_t{width} * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.Pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>(pixel(x, y));
    }
  }
  return image;
}

// A thumbnail frame: a 2-pixel border of Color around transparent index 0,
// so that it leaves the 125 x 75 picture drawn at (2, 2) whole, as the
// game's own frames do.
TPixelImage ThumbFrame(int color) {
  return Picture(
      129, 79, [color](int x, int y) { return x < 2 || y < 2 || x >= 127 || y >= 77 ? color : 0; });
}

}  // namespace

TPaletteEntries EnginePalette() {
  TPaletteEntries palette{};
  for (int i = 0; i < 256; ++i) {
    palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                            static_cast<std::uint8_t>(255 - i),
                                            static_cast<std::uint8_t>((i * 7) % 256), 0};
  }
  return palette;
}

std::vector<std::uint8_t> EngineLibraryBytes() {
  // Encoding takes a moment; every test wants the same bytes.
  static const std::vector<std::uint8_t> bytes = [] {
    TKP8LibraryWriter writer(EnginePalette());
    // Room backgrounds: a checkerboard and a plain one.
    writer.AddImage("back", Picture(512, 320, [](int x, int y) {
                      return ((x / 32 + y / 32) % 2) != 0 ? 20 : 40;
                    }));
    writer.AddImage("back2", Picture(512, 320, [](int, int) { return 60; }));
    // The title picture: diagonal stripes.
    writer.AddImage("wemp", Picture(64, 24, [](int x, int y) { return 100 + (x + y) % 8; }));
    // Two frames of 16 rows: the hidden and the shown look of a title word.
    writer.AddImage("words", Picture(48, 32, [](int, int y) { return y < 16 ? 120 : 130; }));
    // Three frames of 10 rows with a transparent left column.
    writer.AddImage("clock",
                    Picture(10, 30, [](int x, int y) { return x == 0 ? 0 : 170 + y / 10; }),
                    TEncodeOptions{TBandCoding::Smallest, 0});
    writer.AddImage("picon_up", ThumbFrame(200), TEncodeOptions{TBandCoding::Smallest, 0});
    writer.AddImage("picon_dn", ThumbFrame(210), TEncodeOptions{TBandCoding::Smallest, 0});
    // The disk-operations sprites: each 53 x 17 cell its own colour, so every
    // piece copied out of it can be recognised on the screen.
    writer.AddImage("ldsv_gfx", Picture(264, 306, [](int x, int y) {
                      return 140 + (x / 53 + 5 * (y / 17)) % 100;
                    }));
    return writer.Bytes();
  }();
  return bytes;
}

std::string EngineScriptText() {
  return ReadTextFile(std::string(VRELL_TEST_DATA_DIR) + "/engine/qvb_init.txt");
}

void MakeEngineHome(const std::string& root, const std::string* scriptText) {
  HomeFolder = root + "home/";
  DataFolder = HomeFolder + "dat/";
  InstallFolder = root + "install/";
  std::filesystem::create_directories(DataFolder);
  std::filesystem::create_directories(InstallFolder);
  WriteWholeFile(HomeFolder + "vrell.kp8", EngineLibraryBytes());
  const std::string script = scriptText != nullptr ? *scriptText : EngineScriptText();
  WriteTextFile(DataFolder + "qvb_init.txt", script);
  std::error_code ignored;
  std::filesystem::remove(DataFolder + "qvb_init.dat", ignored);
}

}  // namespace vrell::testing
