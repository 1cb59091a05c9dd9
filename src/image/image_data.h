#pragma once
// The drawing surface. It works in place on the decoded bands of an image,
// which it shares and does not own; Clip always lies within GetBounds, and
// every drawing operation stays inside Clip and reports what it changed to
// Damage.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "image/bitmap_info.h"
#include "image/damage.h"
#include "image/kp8_image.h"
#include "platform/palette_device.h"

namespace vrell {

using TSegmentSpan = std::span<const std::unique_ptr<TKP8ImageSegment>>;

class TKP8ImageData {
 public:
  TKP8ImageData() = default;
  TKP8ImageData(const TKP8ImageData&) = delete;
  TKP8ImageData& operator=(const TKP8ImageData&) = delete;

  void Init(std::uint16_t width, std::uint16_t height, TPBMInfo* info, bool transparent,
            std::uint8_t transparentIndex, TSegmentSpan segments);

  void SetTransparency(std::uint8_t index, bool on);
  // TransparentIndex when Transparent is set, else -1.
  int GetTransparentIndex() const { return Transparent ? TransparentIndex : -1; }
  TRect GetBounds() const { return {0, 0, Width, Height}; }
  void SetClip(const TRect& rect);
  void ResetClip();
  // Orders the corners and clamps to the surface; the result may be empty.
  void NormalizeRect(TRect& rect) const;
  // NormalizeRect, then the overlap with Clip.
  void ClipRect(TRect& rect) const;

  // Address of pixel (X, Y); the row's band stays locked.
  std::uint8_t* StartLine(std::int32_t x, std::int32_t y);
  // The row above Y (Y - 1), stepping inside a band without relocking.
  std::uint8_t* PrevStartLine(std::uint8_t* line, std::int32_t x, std::int32_t& y);
  // The row below Y (Y + 1).
  std::uint8_t* NextStartLine(std::uint8_t* line, std::int32_t x, std::int32_t& y);
  void UnlockSegment(std::int32_t x, std::int32_t y);

  std::uint8_t GetPixel(TPoint point);
  void FillRect(const TRect& rect, std::uint8_t color);
  void FrameRect(const TRect& rect, std::uint8_t color);
  // Recolours the 4-connected area of the colour at Point; returns the
  // rectangle around the changed pixels, or (Width, Height, 0, 0).
  TRect FloodFill(TPoint point, std::uint8_t color);
  void Blit(TPoint destPoint, TKP8ImageData& source, TRect sourceRect);
  void StippleBlit(TPoint destPoint, TKP8ImageData& source, std::uint8_t step, TRect sourceRect);
  void ShrinkFrom(TKP8ImageData& source, std::uint16_t factor);
  void LockAll();

  // Damage and display.
  void Changed(const TRect& rect) { AddDamage(rect); }
  void AddDamage(TRect rect);
  bool HasDamage() const { return !Damage.IsEmpty(); }
  // Copies every damaged rectangle to Device (surface origin at Point) and
  // empties the list. The caller selects the palette.
  void DisplayDamage(IPaletteDevice& device, TPoint point);
  // Copies Rect with its top-left at Point; returns the rows the device
  // reports copied.
  int Display(IPaletteDevice& device, TPoint point, const TRect& rect);
  // The picture rows band Index holds.
  TRect BandRect(std::uint32_t index) const;

  // The band that holds picture row Y (0 <= Y < Height).
  TKP8ImageSegment& SegmentOfRow(std::int32_t y) const;

  TSegmentSpan Segments;
  std::uint8_t SegCount = 0;
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  std::uint16_t Stride = 0;
  std::uint8_t TransparentIndex = 0;
  bool Transparent = false;
  TDamageList Damage;
  TPBMInfo* PBMInfo = nullptr;
  TRect Clip;
  bool AllLocked = false;
  bool Flipped = false;
  bool Mirrored = false;
  // Rows per band except possibly the last.
  std::uint16_t RowsPerSegment = 0;

  // Address of row Y (0 <= Y < Height, unchecked). A band's rows never move
  // once it is present, so their addresses are kept after the first lock.
  std::uint8_t* Row(std::int32_t y) {
    std::uint8_t* row = RowCache_[static_cast<std::size_t>(y)];
    return row != nullptr ? row : LoadRow(y);
  }
  // How many rows from Y downwards (Y included) lie in Y's band.
  std::int32_t RowsDownInBand(std::int32_t y) const {
    return (Height - 1 - y) % RowsPerSegment + 1;
  }
  // How many rows from Y upwards (Y included) lie in Y's band.
  std::int32_t RowsUpInBand(std::int32_t y) const {
    const std::int32_t b = Height - 1 - y;
    const std::int32_t band = b / RowsPerSegment;
    return TKP8ImageSegment::RowsInSegment(Width, Height, static_cast<std::uint32_t>(band)) -
           b % RowsPerSegment;
  }
  // Every row address, bringing in every band.
  std::uint8_t* const* AllRows();

 private:
  std::uint8_t* LoadRow(std::int32_t y);

  std::vector<std::uint8_t*> RowCache_;
};

// Every pixel of Surface, Width bytes a row, top row first.
std::vector<std::uint8_t> PixelsOf(TKP8ImageData& surface);

}  // namespace vrell
