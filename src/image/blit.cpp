// Copies between surfaces: Blit (transparency, mirroring, flipping) and the
// dotted StippleBlit.
#include <algorithm>

#include "image/blit_rows_wide.h"
#include "image/image_data.h"

namespace vrell {

void TKP8ImageData::Blit(TPoint destPoint, TKP8ImageData& source, TRect sourceRect) {
  const int transparent = source.GetTransparentIndex();
  // The destination in 64 bits: a position far outside the picture (a
  // damaged saved game can hold any) must not wrap around into it.
  std::int64_t x = destPoint.X, y = destPoint.Y;
  TRect s = sourceRect;
  if (s.Left < 0) {
    x -= s.Left;
    s.Left = 0;
  }
  if (s.Top < 0) {
    y -= s.Top;
    s.Top = 0;
  }
  source.NormalizeRect(s);
  const std::int64_t left = std::max<std::int64_t>(x, Clip.Left);
  const std::int64_t top = std::max<std::int64_t>(y, Clip.Top);
  const std::int64_t right = std::min<std::int64_t>(x + RectWidth(s), Clip.Right);
  const std::int64_t bottom = std::min<std::int64_t>(y + RectHeight(s), Clip.Bottom);
  if (left >= right || top >= bottom) return;
  // Inside the clip now, and what it cuts off is less than the source's size.
  const TRect d{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
  const auto cutLeft = static_cast<std::int32_t>(left - x);
  const auto cutTop = static_cast<std::int32_t>(top - y);
  // What the clip cuts off at the left of D comes off the right of S when the
  // source is mirrored, and likewise for rows when it is flipped.
  if (source.Mirrored) {
    s.Right -= cutLeft;
    s.Left = s.Right - RectWidth(d);
  } else {
    s.Left += cutLeft;
    s.Right = s.Left + RectWidth(d);
  }
  if (source.Flipped) {
    s.Bottom -= cutTop;
    s.Top = s.Bottom - RectHeight(d);
  } else {
    s.Top += cutTop;
    s.Bottom = s.Top + RectHeight(d);
  }

  const std::int32_t width = RectWidth(d);
  const std::int32_t rows = RectHeight(d);
  // The corner rows are locked the way every row access locks its band.
  StartLine(d.Left, d.Top);
  StartLine(d.Left, d.Bottom - 1);
  source.StartLine(s.Left, s.Top);
  source.StartLine(s.Left, s.Bottom - 1);
  using blit_rows::TRowCopy;
  const TRowCopy kind =
      source.Mirrored ? (transparent >= 0 ? TRowCopy::MirroredTransparent : TRowCopy::Mirrored)
                      : (transparent >= 0 ? TRowCopy::Transparent : TRowCopy::Plain);
  const bool wide = blit_rows::HasWideRows();
  // Whole rows that follow one another in memory on both sides are one long
  // row: a full-width copy then costs one call per band.
  const bool joinRows = !source.Mirrored && !source.Flipped && width == Stride &&
                        source.Stride == Stride && this != &source;
  // Rows are copied in runs that stay inside one band on both sides, where
  // every row lies a fixed step from the one before.
  for (std::int32_t i = 0; i < rows;) {
    const std::int32_t dy = d.Top + i;
    const std::int32_t sy = source.Flipped ? s.Bottom - 1 - i : s.Top + i;
    const std::int32_t run =
        std::min({rows - i, RowsDownInBand(dy),
                  source.Flipped ? source.RowsUpInBand(sy) : source.RowsDownInBand(sy)});
    blit_rows::TRowBlock block{
        Row(dy) + d.Left,
        -std::ptrdiff_t{Stride},
        source.Row(sy) + s.Left,
        source.Flipped ? std::ptrdiff_t{source.Stride} : -std::ptrdiff_t{source.Stride},
        width,
        run};
    if (joinRows) {
      block.Dest += (run - 1) * block.DestStep;
      block.Source += (run - 1) * block.SourceStep;
      block.Width = width * run;
      block.Rows = 1;
    }
    if (wide) {
      blit_rows::CopyRowsWide(block, kind, static_cast<std::uint8_t>(transparent));
    } else {
      blit_rows::CopyRows(block, kind, static_cast<std::uint8_t>(transparent));
    }
    i += run;
  }
  UnlockSegment(d.Left, d.Bottom - 1);
  source.UnlockSegment(s.Left, source.Flipped ? s.Top : s.Bottom - 1);
  Changed(d);
}

void TKP8ImageData::StippleBlit(TPoint destPoint, TKP8ImageData& source, std::uint8_t step,
                                TRect sourceRect) {
  // A step of 0 would never move along the row.
  if (step == 0) return;
  const int transparent = source.GetTransparentIndex();
  const std::int32_t x = destPoint.X, y = destPoint.Y;
  TRect s = sourceRect;
  source.NormalizeRect(s);
  const TRect d = IntersectRect({x, y, x + RectWidth(s), y + RectHeight(s)}, Clip);
  s.Left += d.Left - x;
  s.Top += d.Top - y;
  s.Right = s.Left + RectWidth(d);
  s.Bottom = s.Top + RectHeight(d);
  if (IsRectEmpty(s)) return;

  const std::int32_t width = RectWidth(d);
  std::int32_t phase = step;
  for (std::int32_t i = 0; i < RectHeight(d); ++i) {
    phase -= step / 2;
    if (phase < 0) phase += step;
    // Offsets count from the right end of the row.
    std::uint8_t* to = StartLine(d.Left, d.Top + i) + width - 1;
    const std::uint8_t* from = source.StartLine(s.Left, s.Top + i) + width - 1;
    for (std::int32_t j = phase; j < width; j += step) {
      const std::uint8_t pixel = from[-j];
      if (transparent < 0 || pixel != transparent) to[-j] = pixel;
    }
    UnlockSegment(d.Left, d.Top + i);
    source.UnlockSegment(s.Left, s.Top + i);
  }
  Changed(d);
}

}  // namespace vrell
