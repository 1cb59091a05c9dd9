/*
 * Turns top-down pixel images into stored records and joins those records into a library file.
 * EncodeImageRecord cuts the picture into bands from the bottom up, codes each one and fills the
 * band table as it goes. The writer class collects finished records in the order they are added,
 * and Bytes puts the file header and palette in front of them.
 */
#include "image/kp8_writer.h"

#include <cstring>

#include "base/exceptions.h"
#include "base/stream.h"
#include "image/kp8_image.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

// Band data lengths are stored in 16 bits.
constexpr std::size_t kMaxBandData = 0xFFFF;

TEncodedBand StoredBand(const std::uint8_t* rows, std::uint16_t width, std::uint16_t rowCount) {
  const std::size_t stride = TKP8Image::Stride(width);
  TEncodedBand band;
  band.Data.assign(stride * rowCount, 0);
  // The source rows are packed at width bytes, while stored rows are padded to a multiple of four.
  // A width of 5 gives a stride of 8, with three zero bytes after each row.
  for (std::size_t r = 0; r < rowCount; ++r) {
    std::memcpy(band.Data.data() + r * stride, rows + r * width, width);
  }
  return band;
}

TEncodedBand CodeBand(const std::uint8_t* rows, std::uint16_t width, std::uint16_t rowCount,
                      TBandCoding coding) {
  switch (coding) {
    case TBandCoding::Lines:
      return EncodeLineBand(rows, width, rowCount);
    case TBandCoding::RawRows:
      return EncodeRawRowsBand(rows, width, rowCount);
    case TBandCoding::SimpleRuns:
      return EncodeSimpleRunBand(rows, width, rowCount);
    case TBandCoding::Stored:
      return StoredBand(rows, width, rowCount);
    case TBandCoding::Smallest:
      break;
  }
  // Raw rows always fit a band, so there is always a choice that can be
  // stored.
  TEncodedBand best = EncodeRawRowsBand(rows, width, rowCount);
  for (TBandCoding other : {TBandCoding::Lines, TBandCoding::SimpleRuns}) {
    TEncodedBand candidate = CodeBand(rows, width, rowCount, other);
    // Only a strictly smaller result wins, so ties keep the earlier choice: with raw rows at 1000
    // bytes and both others at 700, Lines is kept. The recursive call names a concrete coding and
    // so never reaches this loop.
    if (candidate.Data.size() < best.Data.size()) best = std::move(candidate);
  }
  return best;
}

// Writes the lowest byte first whatever the host's byte order: 0x00012345 becomes 45 23 01 00. The
// four bytes must already exist in out.
void PutLong(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> EncodeImageRecord(std::string_view name, const TPixelImage& image,
                                            const TEncodeOptions& options) {
  const std::uint16_t width = image.Width, height = image.Height;
  if (name.size() > 8) throw KP8Exception("Encode: image name longer than 8 characters");
  if (image.Pixels.size() != std::size_t{width} * height) {
    throw KP8Exception("Encode: pixel count does not match the image size");
  }
  const std::uint32_t count = TKP8ImageSegment::SegmentCount(width, height);
  if (count == 0 || count > 255) throw KP8Exception("Encode: image size not supported");
  if (options.TransparentIndex > 255) {
    throw KP8Exception("Encode: transparent index outside the palette");
  }

  TKP8ImageHeader header = TKP8Image::MakeHeader(name, width, height);
  const bool stored = options.Coding == TBandCoding::Stored;
  header.State = stored ? kImageDecoded : kImageEncoded;
  // A negative index means no transparent colour, and the header keeps what MakeHeader set.
  if (options.TransparentIndex >= 0) {
    header.Transparent = 1;
    header.TransparentIndex = static_cast<std::uint8_t>(options.TransparentIndex);
  }
  // Room for the band table is reserved now, since its entries are known only once the bands are
  // coded. With three bands, the first band header lands at 18 + 12 = 30.
  std::vector<std::uint8_t> record(kKP8ImageHeaderBytes + 4 * count);
  header.ToBytes(record.data());

  const std::uint16_t rowsPerBand = TKP8ImageSegment::RowsInSegment(width, height, 0);
  std::vector<std::uint8_t> bandRows;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint16_t rows = TKP8ImageSegment::RowsInSegment(width, height, i);
    // Bands run from the bottom of the picture up, and so do their rows.
    bandRows.resize(std::size_t{rows} * width);
    for (std::uint32_t r = 0; r < rows; ++r) {
      // With a height of 100 and 40 rows per band, row 0 of band 1 is picture row 100 - 1 - 40 =
      // 59.
      const std::size_t y = height - 1 - (std::size_t{i} * rowsPerBand + r);
      std::memcpy(bandRows.data() + std::size_t{r} * width, image.Pixels.data() + y * width, width);
    }
    const TEncodedBand band = CodeBand(bandRows.data(), width, rows, options.Coding);
    if (band.Data.size() > kMaxBandData) {
      throw KP8Exception("Encode: band too long for its coding");
    }
    record.insert(record.end(), {band.RunEscape, band.TripleEscape, band.Flags});
    record.insert(record.end(), band.Data.begin(), band.Data.end());
    // The entry is taken after the band is appended, so it marks the band's end, counted from the
    // record's start. A single band with 100 data bytes gives 18 + 4 + 3 + 100 = 125, which is
    // also the record's length.
    PutLong(record, kKP8ImageHeaderBytes + 4 * i, static_cast<std::uint32_t>(record.size()));
  }
  return record;
}

void TKP8LibraryWriter::AddImage(std::string_view name, const TPixelImage& image,
                                 const TEncodeOptions& options) {
  Records_.push_back(EncodeImageRecord(name, image, options));
}

void TKP8LibraryWriter::AddRecord(std::vector<std::uint8_t> record) {
  // The bytes are taken as they are, so the caller must supply a complete record.
  Records_.push_back(std::move(record));
}

std::vector<std::uint8_t> TKP8LibraryWriter::Bytes() const {
  std::vector<std::uint8_t> out = {'K', 'P', 8, 0, 2, 0};
  for (const TPaletteEntry& entry : Palette_) {
    out.insert(out.end(), {entry.Blue, entry.Green, entry.Red, 0});
  }
  for (const auto& record : Records_)
    out.insert(out.end(), record.begin(), record.end());
  return out;
}

void TKP8LibraryWriter::Save(const std::string& fileName) const {
  const std::vector<std::uint8_t> bytes = Bytes();
  TFileStream file(fileName, TFileStream::TMode::Create);
  file.Write(bytes.data(), bytes.size());
  file.Close();
}

}  // namespace vrell
