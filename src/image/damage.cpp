// Damage bookkeeping and the display of a surface's rectangles.
#include "image/damage.h"

#include "base/exceptions.h"
#include "image/image_data.h"

namespace vrell {

namespace {

// Unlocks the band in hand on every way out of a copy.
class TBandLock {
 public:
  // If Lock throws, the object was never built and its destructor does not run, so no Unlock
  // follows a failed Lock.
  explicit TBandLock(TKP8ImageSegment& band) : Band_(band), Bits(band.Lock()) {}
  ~TBandLock() { Band_.Unlock(); }
  TBandLock(const TBandLock&) = delete;
  TBandLock& operator=(const TBandLock&) = delete;

 private:
  TKP8ImageSegment& Band_;

 public:
  const std::uint8_t* Bits;
};

}  // namespace

// An overlap equal to rect means that a listed rectangle already covers it; one equal to the
// node's means that rect covers the node and takes its place in the list. With (0,0,10,10) listed,
// (2,2,5,5) is dropped, while (5,5,15,15) overlaps only partly and is added at the tail.
void TDamageList::Add(const TRect& rect) {
  for (TDamageNode* node : Nodes<TDamageNode>()) {
    const TRect overlap = IntersectRect(node->Rect, rect);
    if (IsRectEmpty(overlap)) continue;
    if (overlap == rect) return;
    if (overlap == node->Rect) {
      node->Rect = rect;
      return;
    }
  }
  AddTail(std::make_unique<TDamageNode>(rect));
}

void TKP8ImageData::AddDamage(TRect rect) {
  NormalizeRect(rect);
  Damage.Add(rect);
}

// Band 0 holds the bottom rows of the picture. With Height 10 and 4 rows per band, band 0 covers
// rows 6 to 9 and band 1 rows 2 to 5. An index past the last band gives an empty rectangle.
TRect TKP8ImageData::BandRect(std::uint32_t index) const {
  if (index >= SegCount) return {};
  const std::int32_t r0 = RowsPerSegment;
  const std::int32_t ri = TKP8ImageSegment::RowsInSegment(Width, Height, index);
  const std::int32_t i = static_cast<std::int32_t>(index);
  return {0, Height - (i * r0 + ri), Width, Height - i * r0};
}

int TKP8ImageData::Display(IPaletteDevice& device, TPoint point, const TRect& rect) {
  if (PBMInfo == nullptr) throw KP8Exception("PBMInfo not initialized for Display");
  PBMInfo->Header.Width = Width;
  // Bands come bottom first, so y starts below the area and moves up by the height of each piece:
  // with point.Y 100 and pieces of 3 and 5 rows, y goes from 108 to 105 and then 100.
  std::int32_t y = point.Y + RectHeight(rect);
  int copied = 0;
  for (std::uint32_t i = 0; i < SegCount; ++i) {
    const TRect band = BandRect(i);
    const TRect piece = IntersectRect(rect, band);
    if (IsRectEmpty(piece)) continue;
    const std::int32_t w = RectWidth(piece), h = RectHeight(piece);
    y -= h;
    PBMInfo->Header.Height = RectHeight(band);
    PBMInfo->Header.SizeImage = static_cast<std::uint32_t>(Stride * RectHeight(band));
    TBandLock lock(*Segments[i]);
    // The source row is counted from the bottom of the band, as the band's bitmap is stored. lock
    // must live until this call has returned.
    copied += device.CopyIndexed(point.X, y, w, h, piece.Left, band.Bottom - piece.Bottom,
                                 TIndexedBitmap{lock.Bits, Width, RectHeight(band)});
  }
  return copied;
}

void TKP8ImageData::DisplayDamage(IPaletteDevice& device, TPoint point) {
  for (TDamageNode* node : Damage.Nodes<TDamageNode>()) {
    const TRect& r = node->Rect;
    Display(device, {point.X + r.Left, point.Y + r.Top}, r);
  }
  // Cleared only after every rectangle was shown; if Display throws, the list stays as it was.
  Damage.Clear();
}

}  // namespace vrell
