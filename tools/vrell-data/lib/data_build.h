#pragma once
// The whole pipeline: sources under assets/ in, the program's data out.

#include <cstdint>
#include <string>
#include <vector>

#include "derived_images.h"
#include "layout.h"
#include "palette.h"
#include "picture_map.h"

namespace vrell::pipeline {

struct TDataSet {
  TPalette Palette;
  TItemSet Items;
  std::vector<TItemMap> Maps;
  std::vector<std::uint8_t> MapFile;
  std::vector<TNamedImage> Images;  // in the order they go into the library
  std::vector<std::string> Warnings;
};

// Every image the program asks for by a fixed name, with its size; 0 means
// any size. The room script adds the names it uses.
struct TRequiredImage {
  std::string Name;
  int Width = 0;
  int Height = 0;
};
std::vector<TRequiredImage> RequiredImages();

// The library file of Images with Palette.
std::vector<std::uint8_t> LibraryBytes(const TPalette& palette,
                                       const std::vector<TNamedImage>& images);
// Writes through a temporary file, so a failed build never leaves half a
// file that looks finished.
void WriteDataFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Reads and checks every source; throws TPipelineError at the first rule a
// source breaks.
TDataSet BuildDataSet(const std::string& assetsDir);

// BuildDataSet, then OutDir/vrell.kp8 and OutDir/dat/vrellmap.dat; reports
// on standard output which items are still test fixtures.
void BuildDataFiles(const std::string& assetsDir, const std::string& outDir);

// PNGs of every library image and of every item with its seed points marked;
// with a folder of catalogues also each language's lettered images, in
// languages/<code>/.
void WriteContactSheets(const std::string& assetsDir, const std::string& pngDir,
                        const std::string& translationsDir = "");

}  // namespace vrell::pipeline
