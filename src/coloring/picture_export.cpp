/*
 * Draws a picture into an off-screen image and copies out its palette indices, and does the same
 * for the pictures of the saved game in slot 1 under a headless user interface. ReadSavedPictures
 * works in a fixed order: game scope, room script, saved game, then the rooms VRELL1 to VRELL4,
 * each rendered by RenderPicturePixels. The scope leaves its process-wide slots null, not at their
 * earlier values, so the caller must not rely on a library of its own in them.
 */
#include "coloring/picture_export.h"

#include <cstring>
#include <memory>
#include <vector>

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream.h"
#include "coloring/catalogue.h"
#include "coloring/drawing.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/register.h"
#include "engine/world.h"
#include "headless/headless_platform.h"
#include "image/hot_image.h"
#include "image/kp8_library.h"
#include "script/script_loader.h"

namespace vrell::coloring {

namespace {

// Hides the selection frames while the picture is drawn elsewhere, and puts
// the frames and the picture's own target back on every way out.
class TExportScope {
 public:
  explicit TExportScope(TVrellDrawing& picture)
      : Picture_(picture), Target_(picture.Target()), Pos_(picture.TargetPos()) {
    for (int k = 1; k <= picture.ObjectCount(); ++k) {
      TVrellDrawingObject* obj = picture.Object(k);
      if (obj->Selected) {
        // Only objects hidden here are noted, so the destructor does not select one that was
        // unselected before.
        Selected_.push_back(obj);
        obj->Selected = false;
      }
    }
  }
  ~TExportScope() {
    for (TVrellDrawingObject* obj : Selected_)
      obj->Selected = true;
    Picture_.SetTarget(Target_, Pos_);
  }
  TExportScope(const TExportScope&) = delete;
  TExportScope& operator=(const TExportScope&) = delete;

 private:
  TVrellDrawing& Picture_;
  TKP8ImageData* Target_;
  TPoint Pos_;
  std::vector<TVrellDrawingObject*> Selected_;
};

// The library and the world the export borrows the process-wide slots for;
// both slots are cleared again on every way out.
class TGameScope {
 public:
  // Library needs the display, so UI is declared before it; the world is made last, when both
  // slots already point at the open library.
  explicit TGameScope(const std::string& libraryFile) : Library(UI.Display()) {
    RegisterGameClasses();
    Library.Open(libraryFile);
    ImageLibrary = &Library;
    THotImage::SetDefaultLibrary(&Library);
    Game = std::make_unique<TWorld>(UI);
  }
  ~TGameScope() {
    // The world goes first, while its library is still open and in the slots.
    Game.reset();
    THotImage::SetDefaultLibrary(nullptr);
    ImageLibrary = nullptr;
  }
  TGameScope(const TGameScope&) = delete;
  TGameScope& operator=(const TGameScope&) = delete;

  headless::THeadlessUserInterface UI;
  TKP8Library Library;
  std::unique_ptr<TWorld> Game;
};

}  // namespace

TPixelImage RenderPicturePixels(TVrellDrawing& picture) {
  THotImage canvas(kPictureWidth, kPictureHeight);
  TKP8ImageData& surface = *canvas.GetImageData();
  {
    // The inner block ends the scope before canvas is destroyed, so the picture does not keep a
    // pointer to a surface that is gone.
    TExportScope scope(picture);
    picture.SetTarget(&surface, {0, 0});
    picture.RedrawAll();
  }
  TPixelImage image{surface.Width, surface.Height, {}};
  image.Pixels.resize(std::size_t{surface.Width} * surface.Height);
  // Rows are fetched through StartLine and packed without gaps: at a width of 376, row 2 starts at
  // index 752.
  for (std::int32_t y = 0; y < surface.Height; ++y) {
    std::memcpy(image.Pixels.data() + std::size_t(y) * surface.Width, surface.StartLine(0, y),
                surface.Width);
  }
  return image;
}

TSavedPictures ReadSavedPictures(const std::string& libraryFile) {
  TGameScope game(libraryFile);
  TWorld& world = *game.Game;
  const std::string saved = world.SlotFileName("1");
  if (!FileExists(saved)) throw StdException("There is no saved game in \"" + saved + "\".");
  // The boxes the world would show go into the error instead.
  std::string shown;
  game.UI.Listener.Box = [&shown](TMessageKind, TMessageButtons, const std::string& text, TAnswer) {
    if (shown.empty()) shown = text;
  };
  LoadScript(world);
  // Boxes from loading the script are dropped, so shown can only hold the first one from loading
  // the saved game.
  shown.clear();
  const std::string damaged = "The saved game \"" + saved + "\" is damaged.";
  if (!TWorld::HasValidHeader(saved)) throw StdException(damaged);
  bool loaded = false;
  try {
    loaded = world.Load("1");
  } catch (const ZefException& e) {
    // The general text for damage gives way to one naming the file; other errors go on unchanged.
    if (e.what() == LoadResString(kMsgSavedGameDamaged)) throw StdException(damaged);
    throw;
  }
  if (!loaded) throw StdException(shown.empty() ? damaged : shown);

  TSavedPictures result;
  result.Palette = game.Library.GetHPal()->Entries;
  for (int n = 1; n <= 4; ++n) {
    auto* room = dynamic_cast<TVrellRoom*>(world.FindRoom("VRELL" + std::to_string(n)));
    if (room == nullptr)
      throw StdException("The room script has no picture " + std::to_string(n) + ".");
    result.Pictures[static_cast<std::size_t>(n - 1)] = RenderPicturePixels(room->Picture());
  }
  return result;
}

}  // namespace vrell::coloring
