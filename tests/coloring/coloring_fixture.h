#pragma once
// A small image library and picture map for the coloring toy's tests.
// Backgrounds: 376 x 225, blank (217) or coloured (30 | 31), split by an ink
// column at x = 188 into two regions with seeds (10, 10) and (300, 10).
// Objects: drawn at their rectangles on the four sheets (and at half size on
// the half sheets): an ink border, its top-left pixel see-through, and an ink
// divider at x = w / 2 between two blank (255) regions with seeds
// (w / 4, h / 2) and (3w / 4, h / 2). Object 9 has no divider, so its two
// seeds lie in one area. Everything else on a sheet is see-through.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "coloring/catalogue.h"
#include "coloring/drawing_object.h"
#include "coloring/map_fixture.h"
#include "coloring/picture_map.h"
#include "headless/headless_platform.h"
#include "image/hot_image.h"
#include "image/kp8_library.h"
#include "image/kp8_writer.h"

namespace vrell::coloring::testing {

constexpr std::uint8_t kInk = 20;
constexpr std::uint8_t kBgLeft = 30;
constexpr std::uint8_t kBgRight = 31;
constexpr int kDividerlessItem = 9;

inline TPixelImage Blank(int w, int h, std::uint8_t color) {
  TPixelImage image;
  image.Width = static_cast<std::uint16_t>(w);
  image.Height = static_cast<std::uint16_t>(h);
  image.Pixels.assign(static_cast<std::size_t>(w * h), color);
  return image;
}

inline void Put(TPixelImage& image, int x, int y, std::uint8_t color) {
  image.Pixels[static_cast<std::size_t>(y * image.Width + x)] = color;
}

inline TPixelImage BackgroundArt(bool plain) {
  TPixelImage image = Blank(kPictureWidth, kPictureHeight, kBackgroundBlank);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      if (x == 188) {
        Put(image, x, y, kInk);
      } else if (!plain) {
        Put(image, x, y, x < 188 ? kBgLeft : kBgRight);
      }
    }
  }
  return image;
}

inline void DrawObject(TPixelImage& sheet, const TRect& r, bool divider) {
  const int w = RectWidth(r);
  const int h = RectHeight(r);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      std::uint8_t color = edge || (divider && x == w / 2) ? kInk : kObjectBlank;
      if (x == 0 && y == 0) color = kSeeThrough;
      Put(sheet, r.Left + x, r.Top + y, color);
    }
  }
}

inline TPixelImage SheetArt(int sheet, bool half) {
  int width = 0, height = 0;
  for (int item = kFirstObject + sheet * 8; item < kFirstObject + sheet * 8 + 8; ++item) {
    const TRect r = half ? HalfRect(ObjectRect(item)) : ObjectRect(item);
    width = std::max(width, r.Right);
    height = std::max(height, r.Bottom);
  }
  TPixelImage image = Blank(width, height, kSeeThrough);
  for (int item = kFirstObject + sheet * 8; item < kFirstObject + sheet * 8 + 8; ++item) {
    DrawObject(image, half ? HalfRect(ObjectRect(item)) : ObjectRect(item),
               item != kDividerlessItem);
  }
  return image;
}

inline TPaletteEntries GreyPalette() {
  TPaletteEntries palette{};
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<std::uint8_t>(i);
    palette[static_cast<std::size_t>(i)] = {v, v, v, 0};
  }
  return palette;
}

// Adds the pictures of the coloring toy: backgrounds and sheets.
// Stored rows cost nothing to encode, which keeps every test process quick.
inline void AddPictureArt(TKP8LibraryWriter& writer) {
  const TEncodeOptions raw{TBandCoding::RawRows, -1};
  const TPixelImage plain = BackgroundArt(true);
  const TPixelImage colored = BackgroundArt(false);
  for (int bg = 0; bg <= kLastBackground; ++bg) {
    writer.AddImage(BackgroundName(bg, true), plain, raw);
    writer.AddImage(BackgroundName(bg, false), colored, raw);
  }
  for (int sheet = 0; sheet < 4; ++sheet) {
    writer.AddImage(SheetName(kFirstObject + sheet * 8, false), SheetArt(sheet, false), raw);
    writer.AddImage(SheetName(kFirstObject + sheet * 8, true), SheetArt(sheet, true), raw);
  }
}

inline TItemRegions FixtureRegions() {
  TItemRegions items;
  for (int bg = 0; bg <= kLastBackground; ++bg) {
    items[bg] = {{10, 10, kBackgroundBlank}, {300, 10, kBackgroundBlank}};
  }
  for (int item = kFirstObject; item <= kLastObject; ++item) {
    const TRect r = ObjectRect(item);
    const auto w = static_cast<std::int16_t>(RectWidth(r));
    const auto h = static_cast<std::int16_t>(RectHeight(r));
    items[item] = {{static_cast<std::int16_t>(w / 4), static_cast<std::int16_t>(h / 2), 255},
                   {static_cast<std::int16_t>(3 * w / 4), static_cast<std::int16_t>(h / 2), 255}};
  }
  return items;
}

inline const std::vector<std::uint8_t>& PictureLibraryBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    TKP8LibraryWriter writer(GreyPalette());
    AddPictureArt(writer);
    return writer.Bytes();
  }();
  return bytes;
}

// Writes the fixture map into the test's temporary folder once; its name.
inline const std::string& FixtureMapFile() {
  static const std::string name = [] {
    // One file per process: ctest runs test processes side by side.
    std::string file =
        ::testing::TempDir() + "coloring_fixture_vrellmap_" + std::to_string(::getpid()) + ".dat";
    const auto bytes = BuildMapFile(FixtureRegions());
    TFileStream out(file, TFileStream::TMode::Create);
    out.Write(bytes.data(), bytes.size());
    out.Close();
    return file;
  }();
  return name;
}

// Opens a library of the given bytes as the default library of hot images
// and seeds the random generator, so every test starts alike.
class TColoringTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenLibrary(PictureLibraryBytes()); }
  void TearDown() override { THotImage::SetDefaultLibrary(nullptr); }

  void OpenLibrary(const std::vector<std::uint8_t>& bytes) {
    RandSeed(1);
    Library = std::make_unique<TKP8Library>(Display);
    Library->Open(std::make_unique<TMemoryStream>(bytes), "fixture.kp8");
    THotImage::SetDefaultLibrary(Library.get());
  }

  vrell::headless::THeadlessDisplay Display;
  std::unique_ptr<TKP8Library> Library;
};

// Object ItemNo cut from its full-size sheet at Pos.
inline std::unique_ptr<TVrellDrawingObject> MakeObject(const TMapData& map, int itemNo, TPoint pos,
                                                       bool random = false) {
  THotImage sheet(SheetName(itemNo, false));
  return std::make_unique<TVrellDrawingObject>(
      *sheet.GetImageData(), ObjectRect(itemNo), pos,
      CopyMapRecord(map, static_cast<std::uint8_t>(itemNo)), random);
}

// A blank surface to draw pictures on, and pixel access by picture point.
struct TCanvas {
  TCanvas(int w, int h) : Image(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h)) {}
  TKP8ImageData& Surface() { return *Image.GetImageData(); }
  std::uint8_t At(int x, int y) { return Surface().GetPixel({x, y}); }
  THotImage Image;
};

}  // namespace vrell::coloring::testing
