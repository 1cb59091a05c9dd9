#pragma once
// Points and rectangles of the drawing code. A rectangle's Left and Top
// belong to it, its Right and Bottom lie one past its last column and row.

#include <algorithm>
#include <cstdint>

namespace vrell {

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint PtAdd(TPoint a, TPoint b) {
  return {a.X + b.X, a.Y + b.Y};
}
constexpr TPoint PtSub(TPoint a, TPoint b) {
  return {a.X - b.X, a.Y - b.Y};
}
constexpr std::int32_t RectWidth(const TRect& r) {
  return r.Right - r.Left;
}
constexpr std::int32_t RectHeight(const TRect& r) {
  return r.Bottom - r.Top;
}
constexpr TRect RectAddPt(const TRect& r, TPoint p) {
  return {r.Left + p.X, r.Top + p.Y, r.Right + p.X, r.Bottom + p.Y};
}
constexpr TRect RectSubPt(const TRect& r, TPoint p) {
  return {r.Left - p.X, r.Top - p.Y, r.Right - p.X, r.Bottom - p.Y};
}
constexpr TRect RectMoveTo(const TRect& r, TPoint p) {
  return {p.X, p.Y, p.X + RectWidth(r), p.Y + RectHeight(r)};
}

// True when the rectangle holds no pixel (also when it is inverted).
constexpr bool IsRectEmpty(const TRect& r) {
  return r.Right <= r.Left || r.Bottom <= r.Top;
}

constexpr bool PtInRect(const TRect& r, TPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// The overlap of A and B, or (0, 0, 0, 0) when they do not overlap or either
// is empty, as the window system computes it.
constexpr TRect IntersectRect(const TRect& a, const TRect& b) {
  if (IsRectEmpty(a) || IsRectEmpty(b)) return {};
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (IsRectEmpty(r)) return {};
  return r;
}

}  // namespace vrell
