// How an image is cut into bands of whole rows.
#include "image/kp8_image.h"

namespace vrell {

namespace {

struct TBanding {
  std::uint32_t Count = 0;  // bands
  std::uint32_t Rows = 0;   // rows of every band but the last
};

// Spreads the rows evenly over as few bands as fit kMaxSegmentBytes. Rows
// longer than a band can hold give no banding at all, so that such an image
// is refused instead of looping for ever.
TBanding ComputeBanding(std::uint16_t width, std::uint16_t height) {
  const std::uint32_t stride = (width + 3u) & ~3u;
  const std::uint32_t total = stride * height;
  if (total == 0 || stride > kMaxSegmentBytes) return {};
  std::uint32_t count = (total + kMaxSegmentBytes - 1) / kMaxSegmentBytes;
  auto rowsFor = [&](std::uint32_t n) { return (total / n + stride - 1) / stride; };
  std::uint32_t rows = rowsFor(count);
  while (rows * stride > kMaxSegmentBytes)
    rows = rowsFor(++count);
  // The band count follows from the rows per band: the last band takes what
  // is left, which is never more than the others hold.
  return {(height + rows - 1) / rows, rows};
}

}  // namespace

std::uint16_t TKP8ImageSegment::RowsInSegment(std::uint16_t width, std::uint16_t height,
                                              std::uint32_t index) {
  const TBanding banding = ComputeBanding(width, height);
  if (banding.Count == 0) return 0;
  if (index + 1 < banding.Count) return static_cast<std::uint16_t>(banding.Rows);
  return static_cast<std::uint16_t>(height - banding.Rows * (banding.Count - 1));
}

std::uint16_t TKP8ImageSegment::SegmentBytes(std::uint16_t width, std::uint16_t height,
                                             std::uint32_t index) {
  return static_cast<std::uint16_t>(RowsInSegment(width, height, index) * ((width + 3u) & ~3u));
}

std::uint32_t TKP8ImageSegment::SegmentCount(std::uint16_t width, std::uint16_t height) {
  return ComputeBanding(width, height).Count;
}

}  // namespace vrell
