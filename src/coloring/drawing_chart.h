#pragma once
// The colour chart of a picture: an 8-bit map as large as the picture in
// which each pixel names the chart slot (0 to 15) of the object that owns it.
// It is built from the background and the objects in drawing order, so a
// higher object overwrites those below it as on screen. Pixel values above
// 15 belong to no object (outlines, the selection frame, leftovers).
// Invariants: a slot is owned by at most one object, and for every owned
// slot s, SlotOf[ObjectOf[s]] == s. Slots are only given back all at once,
// by Reset.

#include <array>
#include <cstdint>
#include <memory>

#include "base/geometry.h"
#include "image/hot_image.h"

namespace vrell::coloring {

class TVrellDrawingObject;

class TVrellDrawingChart {
 public:
  static constexpr int kSlots = 16;
  static constexpr std::uint8_t kNone = 255;

  // The chart's pixels are made when first asked for: a picture that is
  // never clicked needs none.
  TVrellDrawingChart(int width, int height);
  ~TVrellDrawingChart();
  TVrellDrawingChart(const TVrellDrawingChart&) = delete;
  TVrellDrawingChart& operator=(const TVrellDrawingChart&) = delete;

  // Frees every slot; the chart's pixels stay as they are.
  void Reset();

  struct TFreeSlot {
    std::uint8_t Slot;  // the lowest free slot, or kNone when all are taken
    int Used;           // slots taken so far
  };
  TFreeSlot FreeSlot() const;

  // Gives Obj the next slot, as object index Used, and paints its regions
  // into the chart. An object over the chart's edge is painted from a copy,
  // so that seeds outside the chart still reach their regions; it never
  // leaves a selection frame in the chart.
  void AddObject(TVrellDrawingObject& obj);

  // The index of the object owning the pixel at P (picture coordinates), or
  // -1 for none and for points outside the chart.
  int ObjectAt(TPoint p);

  TKP8ImageData& Surface();

  std::array<std::uint8_t, kSlots> SlotOf{};
  std::array<std::uint8_t, kSlots> ObjectOf{};

 private:
  // Takes the next slot for the next object; kNone when the chart is full.
  std::uint8_t TakeSlot();

  int Width_;
  int Height_;
  std::unique_ptr<THotImage> ChartImage_;
};

}  // namespace vrell::coloring
