// kp8: packs 8-bit palette PNGs into an image library, and lists, dumps and
// shows the palette of a library. Reading goes through the game's own
// library code, so what this tool shows is what the game sees.

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "gpl_palette.h"
#include "headless/headless_platform.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "image/kp8_writer.h"
#include "png_io.h"

namespace {

using namespace vrell;

const char* const kUsage =
    "usage:\n"
    "  kp8 pack OUT.kp8 PALETTE.gpl NAME=FILE.png[@T]...\n"
    "  kp8 list LIB.kp8\n"
    "  kp8 dump [--raw] LIB.kp8 NAME OUT\n"
    "  kp8 palette LIB.kp8\n";

// A type of its own lets main answer a wrong command line with the bare usage text and exit code
// 2, where other errors give 1.
class TUsageError : public std::runtime_error {
 public:
  TUsageError() : std::runtime_error(kUsage) {}
};

// The file palette holds four bytes per entry with blue first: entry 1 takes red, green and blue
// from bytes 6, 5 and 4. The fourth byte is not carried over. Run has opened the library before
// this is reached.
TPaletteEntries LibraryPalette(const TKP8Library& library) {
  TPaletteEntries palette{};
  const auto& bytes = *library.FilePalette;
  for (int i = 0; i < 256; ++i) {
    palette[i] = {bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i], 0};
  }
  return palette;
}

int ParseIndex(const std::string& text, const std::string& item) {
  std::size_t used = 0;
  int value = -1;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be the number: "12x" uses 2 of 3 characters and fails. Empty text makes
  // used equal the size, 0, but value is still -1 and is refused by the range test.
  if (used != text.size() || value < 0 || value > 255) {
    throw std::runtime_error(item + ": transparent index must be 0 to 255");
  }
  return value;
}

// Arguments are the output file, the palette and then the items. The output name is not used until
// the last item has been added, so a bad item ends the run before Save.
void Pack(const std::vector<std::string>& args) {
  if (args.size() < 2) throw TUsageError();
  TKP8LibraryWriter writer(tools::ReadGimpPalette(args[1]));
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& item = args[i];
    // The first '=' ends the name, so the file part may contain more of them.
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw std::runtime_error(item + ": expected NAME=FILE.png or NAME=FILE.png@T");
    }
    const std::string name = item.substr(0, equals);
    std::string file = item.substr(equals + 1);
    TEncodeOptions options;
    // The last '@' starts the index unless a '/' follows it: "b.png@5" gives index 5, while
    // "a@2/b.png" is a path as a whole. A file name that holds '@' itself needs an explicit @T
    // after it.
    const std::size_t at = file.rfind('@');
    if (at != std::string::npos && file.find('/', at) == std::string::npos) {
      options.TransparentIndex = ParseIndex(file.substr(at + 1), item);
      file.resize(at);
    }
    // Adds the item to errors of the library writer; errors from decoding the PNG already start
    // with the file name and pass through.
    try {
      writer.AddImage(name, tools::ReadIndexedPng(file), options);
    } catch (const KP8Exception& e) {
      throw std::runtime_error(item + ": " + e.what());
    }
  }
  writer.Save(args[0]);
}

void List(TKP8Library& library) {
  const auto& positions = library.RecordPositions();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const TKP8ImageHeader h = library.ReadRecordHeader(positions[i]);
    // A record's size is the distance to the next record, or to the end of the file for the last
    // one. Positions 100 and 350 in a file of 500 bytes print 250 and 150, which relies on
    // ascending positions.
    const std::int32_t end = i + 1 < positions.size() ? positions[i + 1] : library.FileSize;
    const std::string transparent = h.Transparent ? std::to_string(h.TransparentIndex) : "-";
    std::printf("%s %u %u %u %u %s %d\n", h.GetName().c_str(), unsigned{h.Width},
                unsigned{h.Height}, unsigned{h.SegCount}, unsigned{h.State}, transparent.c_str(),
                end - positions[i]);
  }
}

// The pixels are taken into image before the releases, since surface refers to data the library
// holds and must not be used after them. The releases run in the reverse order of the loads. Raw
// output is the bare index bytes, with neither size nor palette.
void Dump(TKP8Library& library, const std::string& name, const std::string& out, bool raw) {
  TImageNode* node = library.LoadImage(name);
  TKP8ImageData& surface = *library.GetImageData(node);
  const TPixelImage image{surface.Width, surface.Height, PixelsOf(surface)};
  library.ReleaseImageData(node);
  library.ReleaseImage(node);
  if (raw) {
    vrell::WriteWholeFile(out, image.Pixels);
  } else {
    tools::WriteIndexedPng(out, image, LibraryPalette(library));
  }
}

void Palette(TKP8Library& library) {
  const TPaletteEntries palette = LibraryPalette(library);
  for (int i = 0; i < 256; ++i) {
    std::printf("%d %u %u %u\n", i, unsigned{palette[i].Red}, unsigned{palette[i].Green},
                unsigned{palette[i].Blue});
  }
}

void Run(std::vector<std::string> args) {
  if (args.empty()) throw TUsageError();
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "pack") return Pack(args);
  bool raw = false;
  if (command == "dump") {
    // The predicate both removes the flag and records it; the assignment runs only for a match. So
    // --raw may stand anywhere among the arguments and does not count towards the three needed.
    std::erase_if(args, [&](const std::string& a) { return a == "--raw" && (raw = true); });
  }
  const std::size_t needed = command == "dump" ? 3 : 1;
  if ((command != "list" && command != "dump" && command != "palette") || args.size() != needed) {
    throw TUsageError();
  }
  // The tool has no screen; what it shows is the library's own palette.
  headless::THeadlessDisplay display;
  // Declared after the display it is given, the library is destroyed first, so the display
  // outlives it.
  TKP8Library library(display);
  library.Open(args[0]);
  if (command == "list") {
    List(library);
  } else if (command == "dump") {
    Dump(library, args[1], args[2], raw);
  } else {
    Palette(library);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run(std::vector<std::string>(argv + 1, argv + argc));
    // Output is buffered, so a failed write, such as on a full disk, may not show until this
    // flush; it then gives exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  } catch (const TUsageError& e) {
    std::fputs(e.what(), stderr);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kp8: %s\n", e.what());
    return 1;
  }
}
