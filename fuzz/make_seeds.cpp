// fuzz_make_seeds OUTDIR
//
// Writes the generated seed inputs of the image library harness: small
// libraries whose images use every band coding, with and without a
// transparent colour, one band and several. The committed files under
// fuzz/corpus/image_library/ came from here; the other harnesses' seeds are
// the game's own files (see fuzz/README.md).

#include <cstdio>
#include <string>

#include "image/kp8_writer.h"

namespace {

vrell::TPixelImage Picture(int width, int height, int seed) {
  vrell::TPixelImage image;
  image.Width = static_cast<std::uint16_t>(width);
  image.Height = static_cast<std::uint16_t>(height);
  image.Pixels.resize(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Runs, repeated rows and lone pixels, so every line code appears.
      const int value = (y / 7) % 3 == 0 ? (x / 5 + seed) : (x * y + seed) % 11 < 3 ? x : seed;
      image.Pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(value);
    }
  }
  return image;
}

// Rows that repeat with a few pixels changed, so a tall image stays small.
vrell::TPixelImage Stripes(int width, int height) {
  vrell::TPixelImage image = Picture(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool dot = x == y % width;
      image.Pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>(dot ? 0 : 40 + x / 32);
    }
  }
  return image;
}

vrell::TPaletteEntries Palette() {
  vrell::TPaletteEntries palette{};
  for (int i = 0; i < 256; ++i) {
    palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                            static_cast<std::uint8_t>(255 - i),
                                            static_cast<std::uint8_t>(i * 3), 0};
  }
  return palette;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds OUTDIR\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  using vrell::TBandCoding;
  const struct {
    const char* Name;
    TBandCoding Coding;
  } codings[] = {{"lines", TBandCoding::Lines},
                 {"runs", TBandCoding::SimpleRuns},
                 {"raw", TBandCoding::RawRows},
                 {"stored", TBandCoding::Stored}};
  for (const auto& coding : codings) {
    vrell::TKP8LibraryWriter writer(Palette());
    writer.AddImage("one", Picture(1, 1, 3), {coding.Coding, -1});
    writer.AddImage("odd", Picture(13, 9, 5), {coding.Coding, 5});
    writer.AddImage("wide", Picture(70, 4, 1), {coding.Coding, -1});
    writer.Save(out + coding.Name + ".kp8");
  }
  // Two bands: 256 x 300 rows is more than one band holds.
  vrell::TKP8LibraryWriter tall(Palette());
  tall.AddImage("tall", Stripes(256, 300), {TBandCoding::Smallest, 0});
  tall.Save(out + "two_bands.kp8");
  vrell::TKP8LibraryWriter empty(Palette());
  empty.Save(out + "no_images.kp8");
  return 0;
}
