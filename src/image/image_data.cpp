/*
 * Maps picture rows, counted from the top, onto bands of memory that hold their rows bottom first,
 * and draws, copies and reads through that mapping. Init must come first, since row lookups divide
 * by RowsPerSegment. LoadRow locks a band and enters the addresses of its rows in RowCache_, which
 * AllRows completes for work on the whole surface. StartLine locks a band and gives the address of
 * one pixel, and PrevStartLine and NextStartLine carry that address from row to row. FillRect and
 * FrameRect clip first and report the resulting area through Changed.
 */
#include "image/image_data.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/exceptions.h"

namespace vrell {

namespace {

bool Inside(const TKP8ImageData& s, std::int32_t x, std::int32_t y) {
  return x >= 0 && x < s.Width && y >= 0 && y < s.Height;
}

}  // namespace

void TKP8ImageData::Init(std::uint16_t width, std::uint16_t height, TPBMInfo* info,
                         bool transparent, std::uint8_t transparentIndex, TSegmentSpan segments) {
  Width = width;
  Height = height;
  PBMInfo = info;
  Transparent = transparent;
  TransparentIndex = transparentIndex;
  Segments = segments;
  SegCount = static_cast<std::uint8_t>(segments.size());
  Stride = TKP8Image::Stride(width);
  RowsPerSegment = TKP8ImageSegment::RowsInSegment(width, height, 0);
  // Row lookups trust the geometry; bands that do not match it are refused.
  if (segments.size() != TKP8ImageSegment::SegmentCount(width, height)) {
    throw KP8Exception("Init: band count does not match the image size");
  }
  // Drops the row addresses of any earlier bands; null marks a row still to be looked up.
  RowCache_.assign(height, nullptr);
  ResetClip();
}

void TKP8ImageData::SetTransparency(std::uint8_t index, bool on) {
  TransparentIndex = index;
  Transparent = on;
}

void TKP8ImageData::SetClip(const TRect& rect) {
  // Clip never reaches past the surface, so what ClipRect leaves can be used as row and column
  // numbers without another check.
  Clip = IntersectRect(rect, GetBounds());
}

void TKP8ImageData::ResetClip() {
  Clip = GetBounds();
}

// Reversed corners are swapped before the clamping. On a width of 40, Left 60 and Right 50 become
// 50 and 60, then 50 and 40: a rectangle wholly outside ends with its sides crossed.
void TKP8ImageData::NormalizeRect(TRect& rect) const {
  if (rect.Right < rect.Left) std::swap(rect.Left, rect.Right);
  if (rect.Bottom < rect.Top) std::swap(rect.Top, rect.Bottom);
  rect.Left = std::max(rect.Left, 0);
  rect.Top = std::max(rect.Top, 0);
  rect.Right = std::min<std::int32_t>(rect.Right, Width);
  rect.Bottom = std::min<std::int32_t>(rect.Bottom, Height);
}

void TKP8ImageData::ClipRect(TRect& rect) const {
  NormalizeRect(rect);
  rect = IntersectRect(rect, Clip);
}

TKP8ImageSegment& TKP8ImageData::SegmentOfRow(std::int32_t y) const {
  // b counts rows from the bottom, as the bands do: with Height 10 and RowsPerSegment 4, row 0
  // gives b = 9 and so band 2. y must already lie inside the surface.
  const std::int32_t b = Height - 1 - y;
  return *Segments[static_cast<std::size_t>(b / RowsPerSegment)];
}

std::uint8_t* TKP8ImageData::LoadRow(std::int32_t y) {
  const std::int32_t b = Height - 1 - y;
  const std::int32_t index = b / RowsPerSegment;
  std::uint8_t* base = nullptr;
  try {
    base = Segments[static_cast<std::size_t>(index)]->Lock();
  } catch (const std::exception&) {
    throw KP8Exception("StartLine: Lock failed");
  }
  const std::int32_t rows = TKP8ImageSegment::RowsInSegment(Width, Height, index);
  const std::int32_t first = index * RowsPerSegment;
  // One lock serves the whole band: each step of Stride in memory goes one row up the picture, so
  // every row's address follows from base.
  for (std::int32_t r = 0; r < rows; ++r) {
    RowCache_[static_cast<std::size_t>(Height - 1 - (first + r))] = base + r * Stride;
  }
  return RowCache_[static_cast<std::size_t>(y)];
}

std::uint8_t* const* TKP8ImageData::AllRows() {
  for (std::int32_t y = 0; y < Height; y += 1) {
    // LoadRow enters all rows of a band, so it is called only for the first row found missing in
    // each.
    if (RowCache_[static_cast<std::size_t>(y)] == nullptr) LoadRow(y);
  }
  return RowCache_.data();
}

// The Lock made here is still in force on return; UnlockSegment with a point on the same row is
// its counterpart.
std::uint8_t* TKP8ImageData::StartLine(std::int32_t x, std::int32_t y) {
  if (!Inside(*this, x, y)) throw KP8Exception("StartLine: co-ordinates outside drawing area");
  TKP8ImageSegment& band = SegmentOfRow(y);
  try {
    band.Lock();
  } catch (const std::exception&) {
    throw KP8Exception("StartLine: Lock failed");
  }
  return Row(y) + x;
}

std::uint8_t* TKP8ImageData::PrevStartLine(std::uint8_t* line, std::int32_t x, std::int32_t& y) {
  // y is the caller's own variable, and it has already moved when the check below throws.
  --y;
  if (!Inside(*this, x, y)) {
    throw KP8Exception("PrevStartLine: co-ordinates outside drawing area");
  }
  // The row above lies Stride bytes further on in the same band, and the lock already held covers
  // it.
  if (&SegmentOfRow(y) == &SegmentOfRow(y + 1)) return line + Stride;
  // The band left behind is unlocked before the next one is locked, so a walk carries one lock of
  // its own at a time.
  UnlockSegment(x, y + 1);
  return StartLine(x, y);
}

std::uint8_t* TKP8ImageData::NextStartLine(std::uint8_t* line, std::int32_t x, std::int32_t& y) {
  ++y;
  if (!Inside(*this, x, y)) {
    throw KP8Exception("NextStartLine: co-ordinates outside drawing area");
  }
  // The row below lies Stride bytes earlier, the reverse of PrevStartLine.
  if (&SegmentOfRow(y) == &SegmentOfRow(y - 1)) return line - Stride;
  UnlockSegment(x, y - 1);
  return StartLine(x, y);
}

void TKP8ImageData::UnlockSegment(std::int32_t x, std::int32_t y) {
  if (!Inside(*this, x, y)) {
    throw KP8Exception("UnlockSegment: co-ordinates outside drawing area");
  }
  SegmentOfRow(y).Unlock();
}

std::uint8_t TKP8ImageData::GetPixel(TPoint point) {
  return *StartLine(point.X, point.Y);
}

void TKP8ImageData::FillRect(const TRect& rect, std::uint8_t color) {
  TRect z = rect;
  ClipRect(z);
  if (!IsRectEmpty(z)) {
    const std::size_t width = static_cast<std::size_t>(RectWidth(z));
    for (std::int32_t y = z.Top; y < z.Bottom; ++y)
      std::memset(Row(y) + z.Left, color, width);
  }
  Changed(z);
}

void TKP8ImageData::FrameRect(const TRect& rect, std::uint8_t color) {
  TRect z = rect;
  ClipRect(z);
  // A side that the clip cut away is not drawn along the clip edge.
  const bool leftIn = rect.Left == z.Left;
  const bool rightIn = rect.Right == z.Right;
  if (!IsRectEmpty(z)) {
    for (std::int32_t y = z.Top; y < z.Bottom; ++y) {
      std::uint8_t* row = Row(y);
      // Compared with the unclipped rect, so an edge outside the clip matches no row. Bottom is
      // exclusive: with Top 2 and Bottom 6, rows 2 and 5 are drawn in full.
      if (y == rect.Top || y == rect.Bottom - 1) {
        std::memset(row + z.Left, color, static_cast<std::size_t>(RectWidth(z)));
      } else {
        if (leftIn) row[z.Left] = color;
        if (rightIn) row[z.Right - 1] = color;
      }
    }
  }
  Changed(z);
}

void TKP8ImageData::ShrinkFrom(TKP8ImageData& source, std::uint16_t factor) {
  // With an empty target, lastX or lastY could turn negative and fail the check below, though
  // there is nothing to read.
  if (Width == 0 || Height == 0) return;
  // Every source pixel read must exist; the callers' sizes guarantee it, a
  // wrong pair is refused rather than read out of bounds.
  const std::int32_t lastX = std::int32_t{factor} * (Width - 1);
  const std::int32_t lastY = std::int32_t{factor} * (Height - 1);
  // The last pixel read has the largest co-ordinates, so testing it covers the others: Width 3 and
  // factor 2 read columns 0, 2 and 4, which needs a source at least 5 wide.
  if (!Inside(source, lastX, lastY)) {
    throw KP8Exception("StartLine: co-ordinates outside drawing area");
  }
  for (std::int32_t y = 0; y < Height; ++y) {
    const std::uint8_t* from = source.StartLine(0, factor * y);
    std::uint8_t* to = StartLine(0, y);
    if (factor == 1) {
      std::memcpy(to, from, Width);
    } else {
      for (std::int32_t x = 0, sx = 0; x < Width; ++x, sx += factor)
        to[x] = from[sx];
    }
  }
}

void TKP8ImageData::LockAll() {
  if (AllLocked) return;
  for (const auto& band : Segments) {
    try {
      band->Lock();
    } catch (const std::exception&) {
      throw KP8Exception("StartLine: Lock failed");
    }
  }
  AllRows();
  // Set last: if a Lock throws, the flag stays false and a later call starts again with the first
  // band.
  AllLocked = true;
}

std::vector<std::uint8_t> PixelsOf(TKP8ImageData& surface) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t{surface.Width} * surface.Height);
  for (std::int32_t y = 0; y < surface.Height; ++y) {
    const std::uint8_t* row = surface.StartLine(0, y);
    // Takes Width bytes of each row, not Stride, so the result has no gaps and pixel (x, y) is at
    // y * Width + x.
    pixels.insert(pixels.end(), row, row + surface.Width);
  }
  return pixels;
}

}  // namespace vrell
