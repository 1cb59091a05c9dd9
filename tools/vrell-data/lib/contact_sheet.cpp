// Contact sheets for review: every library image and every item with its
// seed points, as PNGs through cairo.
#include <cairo.h>

#include <algorithm>
#include <filesystem>

#include "data_build.h"
#include "languages.h"

namespace vrell::pipeline {
namespace fs = std::filesystem;
namespace {

// Opaque magenta in ARGB order: alpha, red and blue full, green zero.
constexpr std::uint32_t kSeedMark = 0xffff00ffu;

// Palette pixels as an ARGB surface, Scale times larger; see-through pixels
// as a grey checkerboard so they are told apart from white.
cairo_surface_t* ToSurface(const TRaster& raster, const TPalette& palette, int transparent,
                           int scale) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.Width * scale, raster.Height * scale);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // The stride is in bytes and cairo may pad rows, so the row offset is added to the byte pointer
  // before the cast.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < raster.Height * scale; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < raster.Width * scale; ++x) {
      // Integer division repeats each source pixel as a block: at scale 2, target columns 0 and 1
      // both read source column 0.
      const std::uint8_t value = raster.At(x / scale, y / scale);
      if (value == transparent) {
        // Squares are 4 target pixels wide at every scale, so the checks look the same size on all
        // sheets.
        row[x] = ((x / 4 + y / 4) % 2 != 0) ? 0xffc8c8c8u : 0xffe8e8e8u;
      } else {
        const TRgb c = palette.Color(value);
        // Cairo expects colours premultiplied by alpha; with alpha at full they can be stored as
        // they are.
        row[x] = 0xff000000u | (c.R << 16) | (c.G << 8) | c.B;
      }
    }
  }
  // Cairo must be told that its pixels were written directly.
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Takes picture coordinates and draws a plus sign 7 target pixels across, centred on the enlarged
// pixel. At scale 3, x = 10 covers columns 30 to 32 and the centre is 30 + 1 = 31. Arms reaching
// past the edge are clipped by the test below, so seeds near a border are fine.
void MarkSeed(cairo_surface_t* surface, int x, int y, int scale) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int cx = x * scale + scale / 2, cy = y * scale + scale / 2;
  for (int d = -3; d <= 3; ++d) {
    const int points[2][2] = {{cx + d, cy}, {cx, cy + d}};
    for (const auto& p : points)
      if (p[0] >= 0 && p[1] >= 0 && p[0] < w && p[1] < h)
        reinterpret_cast<std::uint32_t*>(data + p[1] * stride)[p[0]] = kSeedMark;
  }
  cairo_surface_mark_dirty(surface);
}

// Takes over the surface and destroys it before looking at the status, so a failed write does not
// leak it.
void Save(cairo_surface_t* surface, const fs::path& path) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.string().c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw TPipelineError(path.string() + ": cannot be written");
}

}  // namespace

void WriteContactSheets(const std::string& assetsDir, const std::string& pngDir,
                        const std::string& translationsDir) {
  const TDataSet data = BuildDataSet(assetsDir);
  const fs::path out(pngDir);
  fs::create_directories(out / "images");
  fs::create_directories(out / "items");
  for (const TNamedImage& image : data.Images) {
    // A 376 x 225 background has 84600 pixels and is doubled; the limit keeps very large images
    // from growing fourfold.
    const int scale = image.Pixels.Width * image.Pixels.Height > 200000 ? 1 : 2;
    Save(ToSurface(image.Pixels, data.Palette, image.Transparent, scale),
         out / "images" / (image.Name + ".png"));
  }
  if (!translationsDir.empty()) {
    std::vector<fs::path> catalogues;
    for (const auto& entry : fs::directory_iterator(translationsDir))
      if (!CatalogueLanguage(entry.path().string()).empty()) catalogues.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the languages come out in the
    // same order on each run.
    std::sort(catalogues.begin(), catalogues.end());
    for (const fs::path& file : catalogues) {
      const std::string language = CatalogueLanguage(file.string());
      const TCatalogue catalogue = ReadCatalogue(file.string());
      const fs::path folder = out / "languages" / language;
      fs::create_directories(folder);
      for (const TNamedImage& image : LetteredImages(assetsDir, language, &catalogue))
        Save(ToSurface(image.Pixels, data.Palette, image.Transparent, 2),
             folder / (image.Name + ".png"));
    }
  }
  // The palette, 16 entries a row, entry 0 top left.
  TRaster swatches(16 * 12, 16 * 12);
  // Entry 37, for example, lands in column 5 of row 2, at (60, 24).
  for (int i = 0; i < 256; ++i)
    FillRect(swatches, (i % 16) * 12, (i / 16) * 12, 12, 12, static_cast<std::uint8_t>(i));
  // No see-through value here, so the blank entries show their own colours too.
  Save(ToSurface(swatches, data.Palette, -1, 2), out / "palette.png");

  for (const TItemArt& item : data.Items) {
    // Maps holds one map per item in item order, so the item number is the index.
    const TItemMap& map = data.Maps[item.Item];
    const int scale = IsBackground(item.Item) ? 2 : 3;
    // In a background the blank colour is paper to be filled, so it is drawn as a colour; around
    // an object the same value means see-through and gets the checkerboard.
    cairo_surface_t* full =
        ToSurface(item.Full, data.Palette, IsBackground(item.Item) ? -1 : kBlankBackground, scale);
    for (const TSeed& seed : map.Seeds)
      MarkSeed(full, seed.X, seed.Y, scale);
    std::string stem = ItemFileName(item.Item, false);
    // Drops the four characters of ".svg": obj08.svg becomes obj08, or obj08-fixture for a test
    // item.
    stem = stem.substr(0, stem.size() - 4) + (item.Fixture ? "-fixture" : "");
    Save(full, out / "items" / (stem + ".png"));
    if (!IsBackground(item.Item)) {
      // Twice the scale makes the half-size picture appear about as large as the full one, so the
      // two can be compared directly. Seeds are stored for the full size and halved rounding down:
      // 11 becomes 5.
      cairo_surface_t* half = ToSurface(item.Half, data.Palette, kBlankBackground, scale * 2);
      for (const TSeed& seed : map.Seeds)
        MarkSeed(half, seed.X / 2, seed.Y / 2, scale * 2);
      Save(half, out / "items" / (stem + "-half.png"));
    }
  }
}

}  // namespace vrell::pipeline
