#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/exceptions.h"
#include "base/random.h"
#include "base/stream.h"
#include "coloring/drawing.h"
#include "engine/globals.h"
#include "game_run.h"
#include "image/hot_image.h"
#include "image/kp8_library.h"
#include "platform/headless_platform.h"
#include "targets.h"

namespace vrell::fuzz {

namespace {

using coloring::TVrellDrawing;

// Makes the real library the process-wide one for as long as it lives.
class TLibraryScope {
 public:
  explicit TLibraryScope(IDisplay& display) : Library(display) {
    const TBytes& bytes = GameDataFile("vrell.kp8");
    Library.Open(std::make_unique<TMemoryStream>(bytes.data(), bytes.size()), "vrell.kp8");
    ImageLibrary = &Library;
    THotImage::SetDefaultLibrary(&Library);
  }
  ~TLibraryScope() {
    THotImage::SetDefaultLibrary(nullptr);
    ImageLibrary = nullptr;
  }
  TLibraryScope(const TLibraryScope&) = delete;
  TLibraryScope& operator=(const TLibraryScope&) = delete;

  TKP8Library Library;
};

// Seeds are where a damaged map shows; a few per object reach each kind of
// them while keeping runs quick.
constexpr int kRegionsFilled = 6;

// Fills regions of every object at their seeds, mirrors, halves and moves
// the top object. The picture has no target surface: drawing it would cost
// most of the run and does not depend on the map.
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
}

}  // namespace

void FuzzPictureMap(const std::uint8_t* data, std::size_t size) {
  const std::string folder = std::filesystem::temp_directory_path().string() + "/vrell-fuzz-map-" +
                             std::to_string(::getpid());
  const std::string mapFile = folder + ".dat";
  {
    std::ofstream file(mapFile, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  RandSeed(1);
  headless::THeadlessDisplay display;
  TLibraryScope scope(display);
  std::unique_ptr<TVrellDrawing> drawing;
  try {
    drawing = std::make_unique<TVrellDrawing>(mapFile);
  } catch (const ZefException&) {
    std::filesystem::remove(mapFile);
    return;
  }
  std::filesystem::remove(mapFile);
  try {
    for (int bg = 0; bg < 8; ++bg) {
      drawing->SetBackground(bg, bg % 2 == 0);
      // Every object once, 15 at most at a time as in the game.
      for (int item = 8 + bg * 4; item < 8 + bg * 4 + 4; ++item)
        drawing->AddObject(item, item % 3 == 0);
      Exercise(*drawing);
      drawing->Clear();
    }
  } catch (const ZefException&) {
  }
}

}  // namespace vrell::fuzz
