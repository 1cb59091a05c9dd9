#include "image/flood_fill.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "image/image_data.h"
#include "image/span_scan.h"

namespace vrell {

namespace {

// A span [Left, Right] (inclusive) of row Y - Dy already filled, whose
// neighbours on row Y are still to be looked at.
struct TPending {
  std::int32_t Y;
  std::int32_t Left;
  std::int32_t Right;
  std::int32_t Dy;
};

// The work list of this thread's fills, emptied for each: a picture's chart
// is built with a fill per region, and a list made for each fill costs more
// than many small fills.
std::vector<TPending>& EmptyWorkList() {
  thread_local std::vector<TPending> list = [] {
    std::vector<TPending> fresh;
    fresh.reserve(256);
    return fresh;
  }();
  list.clear();
  return list;
}

class TFiller {
 public:
  TFiller(std::uint8_t* const* rows, std::int32_t width, std::int32_t height, std::uint8_t target,
          std::uint8_t color)
      : Rows_(rows), Width_(width), Height_(height), Target_(target), Color_(color) {}

  TRect Run(TPoint seed) {
    // The seed span is found as the neighbour of a one-pixel span on the row
    // below; the entry pushed first then looks back downwards from it.
    Push(seed.Y, seed.X, seed.X, 1);
    Push(seed.Y + 1, seed.X, seed.X, -1);
    while (!Work_.empty()) {
      TPending p = Work_.back();
      Work_.pop_back();
      // Following a span onwards needs no trip through the work list: along
      // a corridor that is every row.
      while (Walk(p) && Scan(p)) {
      }
    }
    return Bounds_;
  }

 private:
  bool InRange(std::int32_t y) const { return y >= 0 && y < Height_; }

  void Push(std::int32_t parentY, std::int32_t left, std::int32_t right, std::int32_t dy) {
    const std::int32_t y = parentY + dy;
    if (InRange(y)) Work_.push_back({y, left, right, dy});
  }

  void Grow(std::int32_t y, std::int32_t left, std::int32_t right) {
    Bounds_.Left = std::min(Bounds_.Left, left);
    Bounds_.Right = std::max(Bounds_.Right, right);
    Bounds_.Top = std::min(Bounds_.Top, y);
    Bounds_.Bottom = std::max(Bounds_.Bottom, y + 1);
  }

  // Follows a corridor one pixel wide, row by row, while the span is a
  // single pixel below a single pixel: no leaks are possible there, so
  // nothing is queued. Returns false when the corridor ends; true with P at
  // the first row that needs the general scan.
  bool Walk(TPending& p) {
    if (p.Left != p.Right) return true;
    const std::int32_t x = p.Left;
    const bool hasLeft = x > 0, hasRight = x + 1 < Width_;
    std::int32_t y = p.Y;
    const std::int32_t first = y;
    bool filled = false;
    bool blocked = false;
    while (true) {
      std::uint8_t* row = Rows_[y];
      if (row[x] != Target_) {
        blocked = true;
        break;
      }
      if ((hasLeft && row[x - 1] == Target_) || (hasRight && row[x + 1] == Target_)) break;
      row[x] = Color_;
      filled = true;
      if (!InRange(y + p.Dy)) {
        y += p.Dy;
        break;
      }
      y += p.Dy;
    }
    if (filled) {
      const std::int32_t last = y - p.Dy;  // the last row filled
      Grow(std::min(first, last), x, x + 1);
      Grow(std::max(first, last), x, x + 1);
    }
    if (blocked || !InRange(y)) return false;
    p.Y = y;
    return true;
  }

  // Fills the spans of row p.Y that touch [p.Left, p.Right] and queues their
  // neighbours: onwards in the same direction, and back where a span reaches
  // past the span it came from. Returns true with P replaced by one onward
  // neighbour still to be scanned, instead of queueing that one.
  bool Scan(TPending& p) {
    using namespace span_scan;
    std::uint8_t* row = Rows_[p.Y];
    const std::int32_t y = p.Y, x1 = p.Left, x2 = p.Right, dy = p.Dy;
    const bool onward = InRange(y + dy);
    bool handed = false;
    TPending next{};
    // The onward neighbour of the span [left, right) on this row.
    auto follow = [&](std::int32_t left, std::int32_t right) {
      if (!onward) return;
      if (handed) {
        Work_.push_back(next);
      } else {
        handed = true;
      }
      next = {y + dy, left, right - 1, dy};
    };
    std::int32_t x = x1;
    if (row[x1] == Target_) {
      const std::int32_t left = SkipEqualLeft(row, x1, Target_);
      if (left < x1) Push(y, left, x1 - 1, -dy);  // leak on the left
      x = FillEqual(row, x1, Width_, Target_, Color_);
      if (left < x1) std::memset(row + left, Color_, static_cast<std::size_t>(x1 - left));
      Grow(y, left, x);
      if (x > x2 + 1) Push(y, x2 + 1, x - 1, -dy);  // leak on the right
      follow(left, x);
    }
    // The rest of [x1, x2]: every further run of the target colour.
    while (true) {
      x = SkipOther(row, x + 1, x2 + 1, Target_);
      if (x > x2) break;
      const std::int32_t left = x;
      x = FillEqual(row, left, Width_, Target_, Color_);
      Grow(y, left, x);
      if (x > x2 + 1) Push(y, x2 + 1, x - 1, -dy);
      follow(left, x);
    }
    if (handed) p = next;
    return handed;
  }

  std::uint8_t* const* Rows_;
  std::int32_t Width_, Height_;
  std::uint8_t Target_, Color_;
  std::vector<TPending>& Work_ = EmptyWorkList();
  TRect Bounds_{Width_, Height_, 0, 0};
};

}  // namespace

TRect FillArea(std::uint8_t* const* rows, std::int32_t width, std::int32_t height, TPoint seed,
               std::uint8_t color) {
  const std::uint8_t target = rows[seed.Y][seed.X];
  if (target == color) return {width, height, 0, 0};
  return TFiller(rows, width, height, target, color).Run(seed);
}

TRect TKP8ImageData::FloodFill(TPoint point, std::uint8_t color) {
  const std::uint8_t target = GetPixel(point);
  if (target == color) return {Width, Height, 0, 0};
  const TRect bounds = FillArea(AllRows(), Width, Height, point, color);
  if (bounds.Left < bounds.Right) Changed(bounds);
  return bounds;
}

}  // namespace vrell
