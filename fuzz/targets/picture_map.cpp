#include <memory>
#include <string>

#include "base/exceptions.h"
#include "base/random.h"
#include "base/stream.h"
#include "coloring/drawing.h"
#include "engine/globals.h"
#include "image/hot_image.h"
#include "image/kp8_library.h"
#include "memory_files.h"
#include "real_library.h"
#include "targets.h"

namespace vrell::fuzz {

namespace {

using coloring::TVrellDrawing;

// Makes the real library the process-wide one for as long as it lives.
class TLibraryScope {
 public:
  TLibraryScope() {
    ImageLibrary = &RealLibrary();
    THotImage::SetDefaultLibrary(&RealLibrary());
  }
  ~TLibraryScope() {
    THotImage::SetDefaultLibrary(nullptr);
    ImageLibrary = nullptr;
  }
  TLibraryScope(const TLibraryScope&) = delete;
  TLibraryScope& operator=(const TLibraryScope&) = delete;
};

// Seeds are where a damaged map shows; a few per object reach each kind of
// them while keeping runs quick.
constexpr int kRegionsFilled = 6;

// Fills regions of every object at their seeds, mirrors, halves and moves
// the top object, then brings the chart up to date. The picture has no
// target surface: drawing it would cost most of the run and does not depend
// on the map.
void Exercise(TVrellDrawing& drawing) {
  for (int k = 0; k <= drawing.ObjectCount(); ++k) {
    coloring::TVrellDrawingObject* object = k == 0 ? drawing.Background() : drawing.Object(k);
    if (object == nullptr) continue;
    const TPoint at = object->Position();
    for (int r = 1; r <= object->Map().RegionCount() && r <= kRegionsFilled; ++r) {
      const TPoint seed = object->Map().Seed(r);
      drawing.FillAt({at.X + seed.X, at.Y + seed.Y}, static_cast<std::uint8_t>(r));
    }
  }
  const int top = drawing.ObjectCount();
  drawing.ToggleMirror(top);
  drawing.SetHalf(top, false);
  drawing.MoveObject({-500, 900}, top, true);
  // The chart as the next click would find it, with the top object mirrored,
  // halved and mostly off the picture.
  drawing.Chart();
}

}  // namespace

void FuzzPictureMap(const std::uint8_t* data, std::size_t size) {
  // The byte after the map, when there is one, chooses the item to work on
  // and how: the item is its remainder by the item count, and every other
  // step of the quotient switches between plain and random colours. A
  // background gets the first object of its row on it; an object goes twice
  // onto its row's background.
  const int choice = size > coloring::kMapFileBytes ? data[coloring::kMapFileBytes] : 0;
  const int item = choice % coloring::kItemCount;
  const bool plain = (choice / coloring::kItemCount) % 2 == 0;
  constexpr int kBackgrounds = 8;
  constexpr int kObjectsPerBackground = 4;
  const int background = item < kBackgrounds ? item : (item - kBackgrounds) / kObjectsPerBackground;
  const int object = item < kBackgrounds ? kBackgrounds + item * kObjectsPerBackground : item;
  const std::string mapFile = "/vrell-fuzz-memory/vrellmap.dat";
  TMemoryFiles files;
  files.Put(mapFile, data, size);
  RandSeed(1);
  TLibraryScope scope;
  std::unique_ptr<TVrellDrawing> drawing;
  try {
    drawing = std::make_unique<TVrellDrawing>(mapFile);
  } catch (const ZefException&) {
    return;
  }
  try {
    drawing->SetBackground(background, plain);
    drawing->AddObject(object, !plain);
    if (item >= kBackgrounds) drawing->AddObject(object, plain);
    Exercise(*drawing);
    drawing->Clear();
  } catch (const ZefException&) {
  }
}

}  // namespace vrell::fuzz
