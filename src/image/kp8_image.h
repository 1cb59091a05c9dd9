#pragma once
// An encoded image of the library and its bands. An image with State 2 has
// SegCount bands whose blocks, once locked, hold RowsInSegment x Stride bytes
// of bottom-up rows; bands are numbered from the bottom of the picture and
// none holds more than kMaxSegmentBytes bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/stream.h"
#include "image/bitmap_info.h"
#include "image/segment_block.h"
#include "platform/palette_device.h"

namespace vrell {

class TKP8Image;
class TKP8ImageData;

// Every count and offset inside a band fits 16 bits.
constexpr std::uint32_t kMaxSegmentBytes = 65280;
constexpr std::uint16_t kKP8ImageVersion = 3;
constexpr std::size_t kKP8ImageHeaderBytes = 18;

// Bits of a band's Flags byte.
constexpr std::uint8_t kSegRawRows = 0x01;
constexpr std::uint8_t kSegSimpleRuns = 0x02;
constexpr std::uint8_t kSegBusy = 0x04;
constexpr std::uint8_t kSegEncoded = 0x08;

// Image states, in memory and in the stored header.
constexpr std::uint8_t kImageEmpty = 0;
constexpr std::uint8_t kImageEncoded = 1;
constexpr std::uint8_t kImageDecoded = 2;

// The 18 header bytes of a stored image.
struct TKP8ImageHeader {
  char Name[8] = {};
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  std::uint8_t SegCount = 0;
  std::uint8_t State = 0;
  std::uint8_t TransparentIndex = 0;
  std::uint8_t Transparent = 0;
  std::uint16_t Version = 0;

  static TKP8ImageHeader FromBytes(const std::uint8_t* bytes);
  void ToBytes(std::uint8_t* bytes) const;
  std::string GetName() const;
};

class TKP8ImageSegment {
 public:
  TKP8ImageSegment(TKP8Image* owner, std::uint16_t index) : Index(index), Owner(owner) {}
  ~TKP8ImageSegment() { FreeBuffer(); }
  TKP8ImageSegment(const TKP8ImageSegment&) = delete;
  TKP8ImageSegment& operator=(const TKP8ImageSegment&) = delete;

  // Reads RunEscape, TripleEscape and Flags; a short read is a damaged record.
  void ReadHeader(TStream& stream);
  void MarkNotLoaded(std::uint16_t size);
  void Allocate(std::uint32_t bytes, bool discardable);
  std::uint8_t* Lock();
  void Unlock();
  std::unique_ptr<TSegmentBlock> DetachBuffer();
  void FreeBuffer();
  // Turns an Encoded band into rows of Width pixels, Stride bytes each.
  void Decode(std::uint16_t width, std::uint16_t height);
  bool IsBusy() const { return (Flags & kSegBusy) != 0; }
  void SetBusy(bool busy);

  static std::uint8_t* RowAddress(std::uint8_t* base, std::uint32_t stride, std::uint32_t row,
                                  std::uint32_t x) {
    return base + stride * row + x;
  }
  static std::uint16_t RowsInSegment(std::uint16_t width, std::uint16_t height,
                                     std::uint32_t index);
  static std::uint16_t SegmentBytes(std::uint16_t width, std::uint16_t height, std::uint32_t index);
  // 0 for an empty image and for rows too long for a band.
  static std::uint32_t SegmentCount(std::uint16_t width, std::uint16_t height);

  std::uint8_t RunEscape = 0;
  std::uint8_t TripleEscape = 0;
  std::uint8_t Flags = 0;
  std::unique_ptr<TSegmentBlock> Handle;
  std::uint8_t* Data = nullptr;
  std::uint16_t Index = 0;
  std::uint16_t Size = 0;
  TKP8Image* Owner = nullptr;
};

class TKP8Image {
 public:
  TKP8Image() = default;
  virtual ~TKP8Image();
  TKP8Image(const TKP8Image&) = delete;
  TKP8Image& operator=(const TKP8Image&) = delete;

  // Reads the header, the band table and the band headers; no band data.
  void Load(TStream& stream);
  void DecodeAll();
  virtual void Build(std::string_view name, std::uint16_t height, std::uint16_t width);
  virtual void ReloadSegment(std::uint16_t index);

  // The surface over this image's bands, or null when they cannot be
  // decoded; then ErrorText (when given) receives the reason.
  std::unique_ptr<TKP8ImageData> MakeImageData(TPBMInfo* info, std::string* errorText = nullptr);
  void ReleaseImageData(std::unique_ptr<TKP8ImageData> surface);
  void FreeSegments();
  // Copies the whole image to Device with its top-left pixel at Point.
  void Display(IPaletteDevice& device, TPoint point, TPBMInfo& info);

  static std::uint16_t Stride(std::uint16_t width) {
    return static_cast<std::uint16_t>((width + 3u) & ~3u);
  }
  static std::uint32_t ImageBytes(std::uint16_t width, std::uint16_t height) {
    return std::uint32_t{height} * ((width + 3u) & ~3u);
  }
  // Throws KP8Exception "Invalid KP8 image header".
  static void CheckHeader(const TKP8ImageHeader& header);
  static TKP8ImageHeader MakeHeader(std::string_view name, std::uint16_t width,
                                    std::uint16_t height);
  static std::string ReadName(TStream& stream);
  static std::int32_t ReadStoredSize(TStream& stream);

  std::uint16_t Width() const { return Header.Width; }
  std::uint16_t Height() const { return Header.Height; }
  std::uint8_t SegCount() const { return Header.SegCount; }

  TKP8ImageHeader Header;
  std::vector<std::unique_ptr<TKP8ImageSegment>> Segments;
  TStream* Source = nullptr;
  std::int64_t BasePos = 0;
  // The band table as read: entry i is the offset from BasePos of the first
  // byte after band i.
  std::vector<std::int32_t> BandEnds;
};

}  // namespace vrell
