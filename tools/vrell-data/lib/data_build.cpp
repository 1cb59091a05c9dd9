/*
 * Turns the asset sources into the image library and the map file. BuildDataSet loads the palette,
 * font and items, builds a region map per item, then gathers the images from the layouts and from
 * the item art, and finally has CheckImages test the whole list. BuildDataFiles writes its two
 * files only after that has succeeded, so an exception while reading or checking leaves earlier
 * output untouched. Both files go through WriteDataFile, and a summary is printed at the end.
 */
#include "data_build.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/text.h"
#include "image/kp8_writer.h"

namespace vrell::pipeline {
namespace fs = std::filesystem;

// CheckImages looks up each of these names and compares sizes. The entries for derived images must
// follow the code that draws them: smvrlicn is 4 x 16 icons of 19 pixels, which gives 76 x 304.
// Changing the icon size in BuildIcons without changing it here makes the build throw.
std::vector<TRequiredImage> RequiredImages() {
  std::vector<TRequiredImage> images{
      {"tile", 0, 0},        {"picon_up", 129, 79}, {"picon_dn", 129, 79}, {"wemp", 0, 0},
      {"colbtns", 344, 156}, {"vrellbtn", 42, 78},  {"smvrlicn", 76, 304}, {"ldsv_gfx", 264, 306},
      {"undobtn", 28, 84},   {"redobtn", 28, 84},   {"soundbtn", 28, 84},  {"mutebtn", 28, 84},
  };
  // BuildFaces draws 4 x 6 faces of 30 x 27 pixels, which gives 120 x 162.
  for (int panel = 1; panel <= 4; ++panel)
    images.push_back({"btnface" + std::to_string(panel), 120, 162});
  for (int item = 0; item < kFirstObject; ++item) {
    images.push_back({BackgroundName(item, false), kPictureWidth, kPictureHeight});
    images.push_back({BackgroundName(item, true), kPictureWidth, kPictureHeight});
  }
  return images;
}

namespace {

// Uniqueness ignores case, but a required name must match exactly: "Tile" and "tile" clash with
// each other, yet "Tile" alone does not satisfy the entry "tile".
void CheckImages(const std::vector<TNamedImage>& images) {
  std::set<std::string> names;
  for (const TNamedImage& image : images) {
    if (!names.insert(LowerCase(image.Name)).second)
      throw TPipelineError("two images are named \"" + image.Name + "\"");
  }
  for (const TRequiredImage& required : RequiredImages()) {
    auto found = std::find_if(images.begin(), images.end(),
                              [&](const TNamedImage& i) { return i.Name == required.Name; });
    if (found == images.end())
      throw TPipelineError("no source makes the image \"" + required.Name + "\"");
    // A zero width turns off the check of both sides, so a fixed size needs a width above zero.
    if (required.Width != 0 &&
        (found->Pixels.Width != required.Width || found->Pixels.Height != required.Height))
      throw TPipelineError(
          "image \"" + required.Name + "\" is " + std::to_string(found->Pixels.Width) + " x " +
          std::to_string(found->Pixels.Height) + ", it must be " + std::to_string(required.Width) +
          " x " + std::to_string(required.Height));
  }
}

// File names without ".svg", separated by spaces, in item order; the flag chooses between test
// items and drawn art.
std::string ItemList(const TItemSet& items, bool fixtures) {
  std::string list;
  for (const TItemArt& item : items) {
    if (item.Fixture != fixtures) continue;
    std::string name = ItemFileName(item.Item, false);
    name = name.substr(0, name.size() - 4);
    list += (list.empty() ? "" : " ") + name;
  }
  return list;
}

}  // namespace

void WriteDataFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const fs::path target(path);
  // A bare file name has no parent folder to create.
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  const fs::path temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw TPipelineError(temporary.string() + ": cannot be written");
  }
  // The block above has closed the stream by now. The temporary file lies next to the target, so
  // the rename stays within one folder and replaces an existing file in a single step.
  fs::rename(temporary, target);
}

// Images are added in the order given, which therefore decides their order in the library.
std::vector<std::uint8_t> LibraryBytes(const TPalette& palette,
                                       const std::vector<TNamedImage>& images) {
  TPaletteEntries entries{};
  for (int i = 0; i < 256; ++i)
    entries[i] = {palette.Color(i).R, palette.Color(i).G, palette.Color(i).B, 0};
  TKP8LibraryWriter library(entries);
  for (const TNamedImage& image : images) {
    // Sizes are narrowed to 16 bits, so neither side of an image may exceed 65535.
    TPixelImage pixels{static_cast<std::uint16_t>(image.Pixels.Width),
                       static_cast<std::uint16_t>(image.Pixels.Height), image.Pixels.Pixels};
    library.AddImage(image.Name, pixels, {TBandCoding::Lines, image.Transparent});
  }
  return library.Bytes();
}

TDataSet BuildDataSet(const std::string& assetsDir) {
  const fs::path assets(assetsDir);
  TDataSet data;
  data.Palette = TPalette::Load((assets / "palette.gpl").string());
  const TPixelFont font = TPixelFont::Load((assets / "ui" / "font.txt").string());

  // Art and map are added together in item order. Later code relies on this and uses the item
  // number as an index into both vectors.
  for (int item = 0; item < kItemCount; ++item) {
    data.Items.push_back(LoadItemArt((assets / "items").string(), item));
    data.Maps.push_back(BuildItemMap(data.Items.back()));
    for (const std::string& warning : data.Maps.back().Warnings)
      data.Warnings.push_back(warning);
  }
  data.MapFile = EncodeMapFile(data.Maps);

  std::vector<fs::path> layouts;
  for (const auto& entry : fs::directory_iterator(assets / "ui"))
    if (entry.path().extension() == ".layout") layouts.push_back(entry.path());
  // Directory order is not fixed; sorting keeps the order of the images in the library the same
  // from build to build.
  std::sort(layouts.begin(), layouts.end());
  for (const fs::path& layout : layouts)
    for (TNamedImage& image : RunLayoutFile(layout.string(), data.Palette, font))
      data.Images.push_back(std::move(image));
  // The derived images index into Items by number, so they can be built only once the loop above
  // has loaded all of them.
  for (TNamedImage& image : BuildBackgrounds(data.Items))
    data.Images.push_back(std::move(image));
  for (TNamedImage& image : BuildSheets(data.Items))
    data.Images.push_back(std::move(image));
  data.Images.push_back(BuildIcons(data.Items, data.Palette));
  for (TNamedImage& image : BuildFaces(data.Items, data.Palette))
    data.Images.push_back(std::move(image));
  // Has to come last, because clashes and gaps show only in the complete list.
  CheckImages(data.Images);
  return data;
}

void BuildDataFiles(const std::string& assetsDir, const std::string& outDir) {
  const TDataSet data = BuildDataSet(assetsDir);

  WriteDataFile((fs::path(outDir) / "vrell.kp8").string(), LibraryBytes(data.Palette, data.Images));
  WriteDataFile((fs::path(outDir) / "dat" / "vrellmap.dat").string(), data.MapFile);

  // Each seed stands for one region, so adding up the seeds gives the region count.
  int regions = 0, fixtures = 0;
  for (const TItemMap& map : data.Maps)
    regions += static_cast<int>(map.Seeds.size());
  for (const TItemArt& item : data.Items)
    fixtures += item.Fixture ? 1 : 0;
  std::printf("vrell-data: %zu images, %d regions in %d items (at most %d)\n", data.Images.size(),
              regions, kItemCount, kMaxRegionsInMap);
  for (const std::string& warning : data.Warnings)
    std::printf("vrell-data: warning: %s\n", warning.c_str());
  if (fixtures > 0)
    std::printf(
        "vrell-data: the full art is missing: %d of %d items are plain test items, not the "
        "product's art: %s\n",
        fixtures, kItemCount, ItemList(data.Items, true).c_str());
  else
    std::printf("vrell-data: all %d items are drawn art\n", kItemCount);
}

}  // namespace vrell::pipeline
