#pragma once
// The encoder of image records and the writer of library files. Whatever it
// writes, the decoder reads back to exactly the pixels it was given.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette_device.h"

namespace vrell {

// How the bands of a record are stored.
enum class TBandCoding {
  Smallest,    // per band the shortest of Lines, SimpleRuns and RawRows, State 1
  Lines,       // line codes chosen per row, State 1
  RawRows,     // rows without codes, State 1
  SimpleRuns,  // one run stream per band, State 1
  Stored,      // decoded rows as they lie in memory, State 2 (read on first use)
};

// Pixels of a picture: Width x Height palette indices, top row first, no
// padding.
struct TPixelImage {
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  std::vector<std::uint8_t> Pixels;
};

struct TEncodeOptions {
  TBandCoding Coding = TBandCoding::Smallest;
  // The transparent palette index, or -1 for none.
  int TransparentIndex = -1;
};

// One band's stored bytes: the 3 header bytes, then the data.
struct TEncodedBand {
  std::uint8_t RunEscape = 0;
  std::uint8_t TripleEscape = 0;
  std::uint8_t Flags = 0;
  std::vector<std::uint8_t> Data;
};

// Band coders over Rows rows of Width pixels given in band order (bottom row
// of the band first), Width bytes apart.
TEncodedBand EncodeLineBand(const std::uint8_t* rows, std::uint16_t width, std::uint16_t rowCount);
TEncodedBand EncodeSimpleRunBand(const std::uint8_t* rows, std::uint16_t width,
                                 std::uint16_t rowCount);
TEncodedBand EncodeRawRowsBand(const std::uint8_t* rows, std::uint16_t width,
                               std::uint16_t rowCount);

// A whole image record (header, band table, bands). Throws KP8Exception when
// the name or the size cannot be stored.
std::vector<std::uint8_t> EncodeImageRecord(std::string_view name, const TPixelImage& image,
                                            const TEncodeOptions& options = {});

// Collects records and writes a library file: header, palette, records in
// the order added.
class TKP8LibraryWriter {
 public:
  explicit TKP8LibraryWriter(const TPaletteEntries& palette) : Palette_(palette) {}

  void AddImage(std::string_view name, const TPixelImage& image,
                const TEncodeOptions& options = {});
  void AddRecord(std::vector<std::uint8_t> record);

  std::vector<std::uint8_t> Bytes() const;
  // Writes the file; throws StreamError when it cannot be written.
  void Save(const std::string& fileName) const;

 private:
  TPaletteEntries Palette_;
  std::vector<std::vector<std::uint8_t>> Records_;
};

}  // namespace vrell
