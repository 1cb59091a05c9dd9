// Copies between surfaces: Blit (transparency, mirroring, flipping) and the
// dotted StippleBlit.
#include "image/blit_rows.h"
#include "image/blit_rows_wide.h"
#include "image/image_data.h"

namespace vrell {

void TKP8ImageData::Blit(TPoint destPoint, TKP8ImageData& source, TRect sourceRect) {
  const int transparent = source.GetTransparentIndex();
  std::int32_t x = destPoint.X, y = destPoint.Y;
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
  const TRect d = IntersectRect({x, y, x + RectWidth(s), y + RectHeight(s)}, Clip);
  // What the clip cuts off at the left of D comes off the right of S when the
  // source is mirrored, and likewise for rows when it is flipped.
  if (source.Mirrored) {
    s.Right -= d.Left - x;
    s.Left = s.Right - RectWidth(d);
  } else {
    s.Left += d.Left - x;
    s.Right = s.Left + RectWidth(d);
  }
  if (source.Flipped) {
    s.Bottom -= d.Top - y;
    s.Top = s.Bottom - RectHeight(d);
  } else {
    s.Top += d.Top - y;
    s.Bottom = s.Top + RectHeight(d);
  }
  if (IsRectEmpty(s)) return;

  const std::int32_t width = RectWidth(d);
  const std::int32_t rows = RectHeight(d);
  // The corner rows are locked the way every row access locks its band.
  StartLine(d.Left, d.Top);
  StartLine(d.Left, d.Bottom - 1);
  source.StartLine(s.Left, s.Top);
  source.StartLine(s.Left, s.Bottom - 1);
  const std::uint8_t clear = static_cast<std::uint8_t>(transparent);
  const bool wide = blit_rows::HasWideRows();
  // Whole rows that follow one another in memory on both sides are one long
  // row: a full-width copy then costs a call per band, not per row.
  const bool joinRows = !source.Mirrored && !source.Flipped && width == Stride &&
                        source.Stride == Stride && this != &source;
  for (std::int32_t i = 0; i < rows;) {
    std::uint8_t* to = Row(d.Top + i) + d.Left;
    const std::uint8_t* from = source.Row(source.Flipped ? s.Bottom - 1 - i : s.Top + i) + s.Left;
    std::int32_t joined = 1;
    if (joinRows) {
      while (i + joined < rows && Row(d.Top + i + joined) == to - joined * Stride &&
             source.Row(s.Top + i + joined) == from - joined * Stride) {
        ++joined;
      }
      to -= (joined - 1) * Stride;
      from -= (joined - 1) * Stride;
    }
    const std::int32_t length = width * joined;
    if (source.Mirrored) {
      if (transparent >= 0) {
        if (wide) {
          blit_rows::CopyRowMirroredTransparentWide(to, from, length, clear);
        } else {
          blit_rows::CopyRowMirroredTransparent(to, from, length, clear);
        }
      } else if (wide) {
        blit_rows::CopyRowMirroredWide(to, from, length);
      } else {
        blit_rows::CopyRowMirrored(to, from, length);
      }
    } else if (transparent >= 0) {
      if (wide) {
        blit_rows::CopyRowTransparentWide(to, from, length, clear);
      } else {
        blit_rows::CopyRowTransparent(to, from, length, clear);
      }
    } else {
      blit_rows::CopyRow(to, from, length);
    }
    i += joined;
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
