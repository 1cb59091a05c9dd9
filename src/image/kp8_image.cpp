/*
 * Loads, builds and shows images made of separately held bands. Load checks the header and the
 * table of band ends but leaves the pixel data in the stream; ReloadSegment later uses BasePos,
 * BandEnds and Source to fetch and decode one band. Header.State steers the rest: DecodeAll moves
 * an encoded image to decoded, Build starts out decoded, and Display and MakeImageData work only
 * on a decoded image. Surfaces borrow the bands from Segments, so the image must outlive them, and
 * the stream must outlive any reloading.
 */
#include "image/kp8_image.h"

#include <algorithm>
#include <cstring>

#include "base/exceptions.h"
#include "image/image_data.h"

namespace vrell {

namespace {

// Low byte first whatever the host's byte order: 0x2C 0x01 gives 300.
std::uint16_t GetWord(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
void PutWord(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
std::int32_t GetLong(const std::uint8_t* p) {
  // The bytes are widened to unsigned first, so that shifting the top one by 24 cannot run into a
  // sign bit.
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                   std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

[[noreturn]] void Truncated() {
  throw KP8Exception("Load: image record truncated");
}
[[noreturn]] void InvalidHeader() {
  throw KP8Exception("Invalid KP8 image header");
}

std::int32_t ReadLongOrFail(TStream& stream) {
  std::uint8_t bytes[4];
  if (stream.Read(bytes, 4) != 4) Truncated();
  return GetLong(bytes);
}

// Undoes the Busy mark and the lock of a band being shown, on every way out.
class TShowingBand {
 public:
  // Create it before locking the band: the destructor gives back the lock that Display takes
  // afterwards.
  explicit TShowingBand(TKP8ImageSegment& band) : Band_(band) { Band_.SetBusy(true); }
  ~TShowingBand() {
    Band_.Unlock();
    Band_.SetBusy(false);
  }
  TShowingBand(const TShowingBand&) = delete;
  TShowingBand& operator=(const TShowingBand&) = delete;

 private:
  TKP8ImageSegment& Band_;
};

}  // namespace

TKP8ImageHeader TKP8ImageHeader::FromBytes(const std::uint8_t* bytes) {
  TKP8ImageHeader header;
  std::memcpy(header.Name, bytes, 8);
  header.Width = GetWord(bytes + 8);
  header.Height = GetWord(bytes + 10);
  header.SegCount = bytes[12];
  header.State = bytes[13];
  header.TransparentIndex = bytes[14];
  header.Transparent = bytes[15];
  header.Version = GetWord(bytes + 16);
  return header;
}

void TKP8ImageHeader::ToBytes(std::uint8_t* bytes) const {
  std::memcpy(bytes, Name, 8);
  PutWord(bytes + 8, Width);
  PutWord(bytes + 10, Height);
  bytes[12] = SegCount;
  bytes[13] = State;
  bytes[14] = TransparentIndex;
  bytes[15] = Transparent;
  PutWord(bytes + 16, Version);
}

std::string TKP8ImageHeader::GetName() const {
  // A name of eight characters has no terminating zero, so the search stops at the end of the
  // field.
  return std::string(Name, std::find(Name, Name + 8, '\0'));
}

TKP8Image::~TKP8Image() {
  FreeSegments();
}

// SegCount must not be 0, because ReadStoredSize skips SegCount - 1 table entries.
void TKP8Image::CheckHeader(const TKP8ImageHeader& header) {
  if (header.Width == 0 || header.Height == 0 || header.SegCount == 0 ||
      (header.State != kImageEncoded && header.State != kImageDecoded) ||
      header.Version != kKP8ImageVersion) {
    InvalidHeader();
  }
}

// Names longer than eight characters are cut. SegCount is narrowed to a byte here, so the size
// must be checked beforehand, as Build does.
TKP8ImageHeader TKP8Image::MakeHeader(std::string_view name, std::uint16_t width,
                                      std::uint16_t height) {
  TKP8ImageHeader header;
  std::memcpy(header.Name, name.data(), std::min<std::size_t>(name.size(), 8));
  header.Width = width;
  header.Height = height;
  header.SegCount = static_cast<std::uint8_t>(TKP8ImageSegment::SegmentCount(width, height));
  header.Version = kKP8ImageVersion;
  return header;
}

std::string TKP8Image::ReadName(TStream& stream) {
  // Zeroed so that a short read yields a shorter or empty name; nothing is checked or thrown here.
  std::uint8_t bytes[kKP8ImageHeaderBytes] = {};
  stream.Read(bytes, sizeof bytes);
  return TKP8ImageHeader::FromBytes(bytes).GetName();
}

std::int32_t TKP8Image::ReadStoredSize(TStream& stream) {
  std::uint8_t bytes[kKP8ImageHeaderBytes];
  if (stream.Read(bytes, sizeof bytes) != sizeof bytes) InvalidHeader();
  const TKP8ImageHeader header = TKP8ImageHeader::FromBytes(bytes);
  CheckHeader(header);
  // Band ends count from the start of the image, so the last entry is also the stored size. With 3
  // bands, 8 bytes are skipped to reach it. The stream is left after the table.
  stream.Skip((header.SegCount - 1) * 4);
  return ReadLongOrFail(stream);
}

// Surfaces must be gone before this runs, since their spans look into Segments. The other header
// fields keep their values.
void TKP8Image::FreeSegments() {
  Segments.clear();
  BandEnds.clear();
  Header.State = kImageEmpty;
}

void TKP8Image::Load(TStream& stream) {
  FreeSegments();
  BasePos = stream.Position();
  Source = &stream;
  try {
    std::uint8_t bytes[kKP8ImageHeaderBytes];
    if (stream.Read(bytes, sizeof bytes) != sizeof bytes) Truncated();
    TKP8ImageHeader header = TKP8ImageHeader::FromBytes(bytes);
    CheckHeader(header);
    // Surfaces find a row's band from the geometry, so the stored band count
    // has to be the one the geometry gives.
    if (header.SegCount != TKP8ImageSegment::SegmentCount(header.Width, header.Height)) {
      InvalidHeader();
    }
    Header = header;
    const std::uint16_t width = header.Width, height = header.Height;
    // The first band starts right after the header and the table; ReloadSegment repeats this sum
    // and must agree with it.
    std::int32_t prev = static_cast<std::int32_t>(kKP8ImageHeaderBytes + 4 * header.SegCount);
    std::vector<std::int32_t> lengths;
    for (std::uint16_t i = 0; i < header.SegCount; ++i) {
      const std::int32_t end = ReadLongOrFail(stream);
      // Each band has 3 bytes of its own ahead of its data: a band from 100 to 1103 holds 1000.
      // The 64-bit sum keeps a wild end value from overflowing before the range check.
      const std::int64_t length = std::int64_t{end} - prev - 3;
      if (length < 0 || length > 0xFFFF) throw KP8Exception("Load: band table invalid");
      Segments.push_back(std::make_unique<TKP8ImageSegment>(this, i));
      Segments.back()->MarkNotLoaded(static_cast<std::uint16_t>(length));
      BandEnds.push_back(end);
      lengths.push_back(static_cast<std::int32_t>(length));
      prev = end;
    }
    // No length is negative, so the ends only rise and checking the last one covers them all.
    if (BasePos + prev > stream.Size()) Truncated();
    for (std::uint16_t i = 0; i < header.SegCount; ++i) {
      TKP8ImageSegment& band = *Segments[i];
      band.ReadHeader(stream);
      stream.Skip(lengths[i]);
      // A band used as stored must hold exactly its rows, or drawing on it
      // would run off its end.
      const bool asStored = header.State == kImageDecoded || (band.Flags & kSegEncoded) == 0;
      if (asStored && lengths[i] != TKP8ImageSegment::SegmentBytes(width, height, i)) {
        throw KP8Exception("Load: band size does not match the image size");
      }
    }
  } catch (...) {
    // A failed load leaves no bands and no source, so ReloadSegment refuses instead of reading
    // from a half-checked table.
    Source = nullptr;
    FreeSegments();
    throw;
  }
}

void TKP8Image::ReloadSegment(std::uint16_t index) {
  if (Source == nullptr || index >= Segments.size()) {
    throw KP8Exception("ReloadSegment: image has no stored data");
  }
  const std::int32_t start =
      index == 0 ? static_cast<std::int32_t>(kKP8ImageHeaderBytes + 4 * Segments.size())
                 : BandEnds[index - 1];
  const std::int32_t length = BandEnds[index] - start - 3;
  TKP8ImageSegment& band = *Segments[index];
  band.Allocate(static_cast<std::uint32_t>(length), false);
  std::uint8_t* data = band.Lock();
  // Passes over the band's 3 leading bytes, which Load has already read. The stream's position is
  // not restored.
  Source->Seek(BasePos + start + 3);
  const std::size_t got = Source->Read(data, static_cast<std::size_t>(length));
  band.Unlock();
  if (got != static_cast<std::size_t>(length)) {
    // Back to not loaded, so a later attempt reads again.
    band.MarkNotLoaded(static_cast<std::uint16_t>(length));
    throw KP8Exception("ReloadSegment: stored data truncated");
  }
  band.Decode(Header.Width, Header.Height);
}

void TKP8Image::DecodeAll() {
  // An image that is already decoded, or empty, is left as it is.
  if (Header.State != kImageEncoded) return;
  try {
    for (auto& band : Segments)
      band->Decode(Header.Width, Header.Height);
  } catch (...) {
    // Some bands may be decoded and others not, a mix that State cannot express, so all are
    // dropped.
    FreeSegments();
    throw;
  }
  Header.State = kImageDecoded;
}

// Height comes before width here, unlike in the geometry functions.
void TKP8Image::Build(std::string_view name, std::uint16_t height, std::uint16_t width) {
  FreeSegments();
  Source = nullptr;
  const std::uint32_t count = TKP8ImageSegment::SegmentCount(width, height);
  // A count of 0 for an image with pixels means a row is too long for any band; 255 is the most
  // the header's byte can hold. A size without pixels passes and gives a decoded image with no
  // bands.
  if (ImageBytes(width, height) > 0 && (count == 0 || count > 255)) {
    throw KP8Exception("Build: image too large");
  }
  try {
    Header = MakeHeader(name, width, height);
    for (std::uint16_t i = 0; i < count; ++i) {
      Segments.push_back(std::make_unique<TKP8ImageSegment>(this, i));
      Segments.back()->Allocate(TKP8ImageSegment::SegmentBytes(width, height, i), false);
    }
  } catch (...) {
    FreeSegments();
    throw;
  }
  Header.State = kImageDecoded;
}

// Failures come back as null, with the reason in ErrorText if one was given. If decoding fails,
// the image has lost its bands as well.
std::unique_ptr<TKP8ImageData> TKP8Image::MakeImageData(TPBMInfo* info, std::string* errorText) {
  try {
    DecodeAll();
    if (Header.State != kImageDecoded) throw KP8Exception("MakeImageData: image not loaded");
    auto surface = std::make_unique<TKP8ImageData>();
    surface->Init(Header.Width, Header.Height, info, Header.Transparent != 0,
                  Header.TransparentIndex, TSegmentSpan(Segments));
    return surface;
  } catch (const std::exception& error) {
    if (errorText != nullptr) *errorText = error.what();
    return nullptr;
  }
}

// Unlocks the bands of this image, whichever surface is passed, because drawing leaves bands
// locked.
void TKP8Image::ReleaseImageData(std::unique_ptr<TKP8ImageData> surface) {
  for (auto& band : Segments)
    band->Unlock();
  surface.reset();
}

// Info is rewritten for each band shown, so afterwards it describes the last of them, not the
// whole picture.
void TKP8Image::Display(IPaletteDevice& device, TPoint point, TPBMInfo& info) {
  if (Header.State != kImageDecoded) return;
  const std::uint16_t width = Header.Width, height = Header.Height;
  const std::uint16_t stride = Stride(width);
  info.Header.Width = width;
  std::int32_t top = height;
  for (std::uint16_t i = 0; i < Segments.size(); ++i) {
    TKP8ImageSegment& band = *Segments[i];
    const std::uint16_t rows = TKP8ImageSegment::RowsInSegment(width, height, i);
    // Band 0 holds the bottom rows: bands of 120, 120 and 60 rows in a height of 300 start at rows
    // 180, 60 and 0. This must come before the busy test, or a skipped band would shift the ones
    // after it.
    top -= rows;
    // Showing a busy band again would end with its mark cleared and its lock given back while the
    // first showing still needs both.
    if (band.IsBusy()) continue;
    TShowingBand showing(band);
    info.Header.Height = rows;
    info.Header.SizeImage = std::uint32_t{rows} * stride;
    const std::uint8_t* bits = band.Lock();
    device.CopyIndexed(point.X, point.Y + top, width, rows, 0, 0,
                       TIndexedBitmap{bits, width, rows});
  }
}

}  // namespace vrell
