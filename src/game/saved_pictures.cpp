/*
 * Loads the automatic saved game into a temporary world and turns its four picture rooms into
 * pixels. The scope object puts the library in place before the world is built, since both the
 * world and its images find it through process-wide slots. The room script must be loaded before
 * the saved game, because saved records are read into rooms that already exist. Message boxes are
 * caught on the way and become exception texts.
 */
#include "game/saved_pictures.h"

#include <memory>

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream.h"
#include "coloring/picture_pixels.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "game/register.h"
#include "headless/headless_platform.h"
#include "image/hot_image.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

// The library and the world the export borrows the process-wide slots for;
// both slots are cleared again on every way out.
class TGameScope {
 public:
  explicit TGameScope(const std::string& libraryFile) : Library(UI.Display()) {
    RegisterGameClasses();
    Library.Open(libraryFile);
    ImageLibrary = &Library;
    THotImage::SetDefaultLibrary(&Library);
    Game = std::make_unique<TWorld>(UI);
  }
  ~TGameScope() {
    // The world goes first, while the library its rooms were made with is still in place.
    Game.reset();
    THotImage::SetDefaultLibrary(nullptr);
    ImageLibrary = nullptr;
  }
  TGameScope(const TGameScope&) = delete;
  TGameScope& operator=(const TGameScope&) = delete;

  // UI stays declared before Library, whose constructor takes UI.Display().
  headless::THeadlessUserInterface UI;
  TKP8Library Library;
  std::unique_ptr<TWorld> Game;
};

}  // namespace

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
  world.LoadRoomScript();
  // Drops whatever the script loading showed, so that only a box from Load can become the error.
  shown.clear();
  const std::string damaged = "The saved game \"" + saved + "\" is damaged.";
  if (!TWorld::HasValidHeader(saved)) throw StdException(damaged);
  bool loaded = false;
  try {
    loaded = world.Load("1");
  } catch (const ZefException& e) {
    // Damage found past the header arrives with this general text; it is exchanged for one naming
    // the file, and other errors pass unchanged.
    if (e.what() == LoadResString(kMsgSavedGameDamaged)) throw StdException(damaged);
    throw;
  }
  // Load shows a box when the file cannot be opened but none for a bad header, hence the fallback
  // text.
  if (!loaded) throw StdException(shown.empty() ? damaged : shown);

  TSavedPictures result;
  result.Palette = game.Library.GetHPal()->Entries;
  for (int n = 1; n <= 4; ++n) {
    coloring::TVrellRoom* room = coloring::PictureRoom(world, n);
    if (room == nullptr)
      throw StdException("The room script has no picture " + std::to_string(n) + ".");
    result.Pictures[static_cast<std::size_t>(n - 1)] =
        coloring::RenderPicturePixels(room->Picture());
  }
  return result;
}

}  // namespace vrell
