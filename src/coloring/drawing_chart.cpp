/*
 * Keeps a hidden picture in which each object's regions are flooded with its slot number, so one
 * pixel lookup tells which object was hit. AddObject has to be called from bottom to top after a
 * Reset, because both the overpainting and the object indexes follow the order of the calls.
 * TakeSlot records the owner in SlotOf and ObjectOf, and ObjectAt turns a pixel back into an index
 * through ObjectOf.
 */
#include "coloring/drawing_chart.h"

#include "coloring/drawing_object.h"

namespace vrell::coloring {

namespace {

void FillIfInside(TKP8ImageData& surface, TPoint p, std::uint8_t value) {
  if (PtInRect(surface.GetBounds(), p)) surface.FloodFill(p, value);
}

}  // namespace

TVrellDrawingChart::TVrellDrawingChart(int width, int height) : Width_(width), Height_(height) {
  Reset();
}

TVrellDrawingChart::~TVrellDrawingChart() = default;

TKP8ImageData& TVrellDrawingChart::Surface() {
  if (!ChartImage_) {
    ChartImage_ = std::make_unique<THotImage>(static_cast<std::uint16_t>(Width_),
                                              static_cast<std::uint16_t>(Height_));
  }
  return *ChartImage_->GetImageData();
}

void TVrellDrawingChart::Reset() {
  SlotOf.fill(kNone);
  ObjectOf.fill(kNone);
}

TVrellDrawingChart::TFreeSlot TVrellDrawingChart::FreeSlot() const {
  TFreeSlot result{kNone, 0};
  // Walking down leaves the lowest free slot in Slot: with slots 0 to 2 taken, the answer is Slot
  // 3 and Used 3.
  for (int s = kSlots - 1; s >= 0; --s) {
    if (ObjectOf[s] == kNone) {
      result.Slot = static_cast<std::uint8_t>(s);
    } else {
      ++result.Used;
    }
  }
  return result;
}

std::uint8_t TVrellDrawingChart::TakeSlot() {
  const TFreeSlot free = FreeSlot();
  // With all 16 slots taken nothing is recorded and the caller paints with 255, which ObjectAt
  // answers with -1.
  if (free.Slot != kNone) {
    ObjectOf[free.Slot] = static_cast<std::uint8_t>(free.Used);
    SlotOf[free.Used] = free.Slot;
  }
  return free.Slot;
}

void TVrellDrawingChart::AddObject(TVrellDrawingObject& obj) {
  TKP8ImageData& chart = Surface();
  const TRect bounds = obj.Bounds();
  const TRect whole = chart.GetBounds();
  const MapRecord& map = obj.Map();
  if (bounds.Left >= whole.Left && bounds.Top >= whole.Top && bounds.Right <= whole.Right &&
      bounds.Bottom <= whole.Bottom) {
    // Drawn first, so that each fill covers exactly its region's colour area
    // as it lies in the chart, under the objects above it.
    obj.DrawTo(&chart, {0, 0});
    const std::uint8_t slot = TakeSlot();
    for (int r = 1; r <= map.RegionCount(); ++r) {
      // Seeds are relative to the object's image, so the position is added here but not for the
      // copy below.
      FillIfInside(chart, PtAdd(map.Seed(r), obj.Position()), slot);
    }
    return;
  }
  auto copy = obj.CopyImage();
  TKP8ImageData& pixels = *copy->GetImageData();
  const std::uint8_t slot = TakeSlot();
  for (int r = 1; r <= map.RegionCount(); ++r)
    FillIfInside(pixels, map.Seed(r), slot);
  chart.Blit(obj.Position(), pixels, pixels.GetBounds());
}

int TVrellDrawingChart::ObjectAt(TPoint p) {
  TKP8ImageData& chart = Surface();
  if (!PtInRect(chart.GetBounds(), p)) return -1;
  const std::uint8_t slot = chart.GetPixel(p);
  // The test also keeps outline colours from indexing past the end of ObjectOf.
  if (slot >= kSlots) return -1;
  const std::uint8_t index = ObjectOf[slot];
  return index == kNone ? -1 : index;
}

}  // namespace vrell::coloring
