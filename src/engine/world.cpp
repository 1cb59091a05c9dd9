/*
 * Keeps the rooms, the work surface and the flags that the game's events act on. Start builds the
 * surface, loads the rooms and then tries the automatic save. After that Tick drives the game: it
 * notes the modifier keys, gives time to the captured box and to the room's due scripts, and
 * presents what was damaged. A wish to quit is only noted here, as wfQuit in Flags.
 */
#include "engine/world.h"

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/safe_file.h"
#include "engine/world_internal.h"
#include "image/hot_image.h"
#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

TRoomScriptLoader RoomScriptLoader = nullptr;

}  // namespace

// Skips a picture room that is not there or has no thumbnail image. Each picture is drawn 2 pixels
// in from the corner of its image; Paint also has the main window, if there is one, repaint it.
void DrawThumbnails(TWorld& world, bool paint) {
  for (int n = 1; n <= 4; ++n) {
    TRoom* room = world.FindRoom(PictureRoomName(n));
    THotImage* hot = Thumbs[static_cast<std::size_t>(n)];
    if (room == nullptr || hot == nullptr) continue;
    if (TKP8ImageData* thumb = hot->GetImageData()) room->RenderThumbnail(*thumb, {2, 2});
    if (paint && world.MainWindow() != nullptr) world.MainWindow()->PaintThumb(n);
  }
}

TWorld::TWorld(IUserInterface& ui, IMainWindow* mainWindow) : UI_(ui), MainWindow_(mainWindow) {
  World = this;
}

TWorld::~TWorld() {
  // The order matters: the current room, the captured box and the stack entries point at rooms or
  // boxes they do not own, so they are dropped before Rooms_ is cleared.
  CurrentRoom = nullptr;
  Captured = nullptr;
  RoomStack_.Clear();
  Rooms_.Clear();
  if (ImageLibrary != nullptr && WorkImage != nullptr) {
    // Undoes Start in reverse: first the image data, then the image it belongs to.
    ImageLibrary->ReleaseImageData(WorkImage);
    ImageLibrary->ReleaseImage(WorkImage);
  }
  // A world made after this one has taken World over and must keep it.
  if (World == this) World = nullptr;
}

void TWorld::PlaySound(TSound sound) const {
  if (ISoundOutput* speakers = UI_.Sound()) speakers->Play(sound);
}

void TWorld::SayName(std::string_view item) const {
  if (ISoundOutput* speakers = UI_.Sound()) speakers->Say(item);
}

void TWorld::SetRoomScriptLoader(TRoomScriptLoader loader) {
  RoomScriptLoader = loader;
}

void TWorld::LoadRoomScript() {
  if (RoomScriptLoader == nullptr)
    throw StdException("No reader for the room script has been set.");
  RoomScriptLoader(*this);
}

void TWorld::Start() {
  if (ImageLibrary == nullptr) throw StdException(LoadResString(kMsgNilPointer));
  WorkImage = ImageLibrary->CreateBlankImage("WORK", kViewWidth, kViewHeight);
  WorkSurface = ImageLibrary->GetImageData(WorkImage);
  if (WorkSurface == nullptr) throw StdException(LoadResString(kMsgInvalidImageData));
  LoadRoomScript();
  bool loaded = false;
  const std::string autoSave = SlotFileName("1");
  if (FileExists(autoSave)) {
    // The automatic save is read at every start and written at every close:
    // one that is not loaded, whatever the reason, would be destroyed at
    // the next close if it stayed, or stop every start if it is damaged. It
    // is moved aside and kept; the child is told unless only its header is
    // foreign. Load has put the game back as it was.
    std::string problem;
    try {
      // The busy scope and the file stream both end with the try block, before the file is renamed
      // and before a message is shown.
      TBusyScope busy(*this);
      std::unique_ptr<TStream> file;
      try {
        file = FileLayer().Open(autoSave);
      } catch (const StreamError& e) {
        problem = Text(kMsgGameNotLoaded) + "\r\n\r\n" + std::string(e.what());
      }
      // A foreign header gives false with problem still empty, so that file is moved aside without
      // a message. A failed open leaves file null, but with problem filled in.
      if (file != nullptr) loaded = ReadSavedGame(*file);
    } catch (const std::exception& e) {
      problem = UI_.Translate(TTextKind::Message, e.what());
    }
    if (!loaded) {
      const std::string kept = KeepDamagedFile(autoSave);
      AutoSaveHeld_ = kept.empty();
      if (!kept.empty() && !problem.empty()) {
        problem += "\r\n\r\n" + FormatMessage(Text(kMsgKeptAside), kept);
      }
      if (!problem.empty()) UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok, problem);
    }
  }
  if (!loaded) DrawThumbnails(*this, false);
}

void TWorld::Tick(std::int32_t n) {
  if (InTick_) return;
  InTick_ = true;
  struct TLatch {
    // The latch stands outside the try block, so it still holds while ReportError shows its box,
    // and a tick delivered then returns at once. It is released on every way out, also when an
    // exception passes through.
    bool& Flag;
    ~TLatch() { Flag = false; }
  } latch{InTick_};
  try {
    bool changed = false;
    const bool shift = UI_.IsKeyDown(TKey::Shift);
    if (shift != ((Flags & wfShift) != 0)) {
      Flags ^= wfShift;
      changed = true;
    }
    const bool ctrl = UI_.IsKeyDown(TKey::Control);
    if (ctrl != ((Flags & wfCtrl) != 0)) {
      Flags ^= wfCtrl;
      changed = true;
    }
    if ((Flags & wfCursorRefresh) != 0) {
      UI_.RefreshCursor();
      Flags &= static_cast<std::uint16_t>(~wfCursorRefresh);
    }
    if (CurrentRoom != nullptr) {
      if (changed && (CurrentRoom->RoomFlags & rfWantsShift) != 0) {
        std::string arg;
        // Shift alone gives "Sc", Ctrl alone "sC", both "SC" and neither "sc".
        arg += (Flags & wfShift) != 0 ? 'S' : 's';
        arg += (Flags & wfCtrl) != 0 ? 'C' : 'c';
        CurrentRoom->RunScript("SHIFT", arg);
      }
      // A box of a room that a loaded game replaced is gone.
      if (Captured != nullptr && !IsLiveBox(Captured)) Captured = nullptr;
      if (Captured != nullptr) Captured->Hold(Ticks);
      // The room is tested again because Hold has just run the box's own code.
      if (CurrentRoom != nullptr) CurrentRoom->RunDueScripts(Ticks);
      // Cleared after the scripts so that they can still find the flag set; the title room's TIMER
      // step depends on this.
      Flags &= static_cast<std::uint16_t>(~wfIdle);
    }
    if (WorkSurface != nullptr && WorkSurface->HasDamage()) Present();
    // The count moves last: with Ticks at 100 and n at 1, this call hands 100 to the scripts and
    // the next one 101.
    Ticks += n;
  } catch (const ZefException& e) {
    ReportError(e.what());
  }
}

void TWorld::ViewPaint(const TRect& clip) {
  if (WorkSurface == nullptr) return;
  WorkSurface->AddDamage(clip);
  Present();
}

void TWorld::Present() {
  if (WorkSurface == nullptr || ImageLibrary == nullptr) return;
  IPaletteDevice& device = UI_.ViewDevice();
  const TPlatformPalette* previous = device.SelectPalette(ImageLibrary->GetHPal());
  // Puts the earlier palette back even when DisplayDamage throws.
  struct TRestore {
    IPaletteDevice& Device;
    const TPlatformPalette* Previous;
    ~TRestore() { Device.SelectPalette(Previous); }
  } restore{device, previous};
  WorkSurface->DisplayDamage(device, {0, 0});
}

void TWorld::SetBusy(bool on) {
  // Pending messages are let through on both ways, always while the flag is
  // set: a click they deliver finds the world busy and starts nothing inside
  // the work under way.
  const bool was = (Flags & wfBusy) != 0;
  // The flag is not a count: a second call with true changes neither flag nor cursor, and the
  // first call with false ends the busy state.
  if (on && !was) {
    Flags |= wfBusy;
    UI_.SetScreenCursor(kCursorBusy);
  }
  UI_.ProcessMessages();
  if (!on && was) {
    Flags &= static_cast<std::uint16_t>(~wfBusy);
    UI_.SetScreenCursor(kCursorDefault);
  }
}

bool TWorld::IsInactive() const {
  return CurrentRoom == nullptr || (Flags & wfBusy) != 0;
}

void TWorld::ReportError(const std::string& message) {
  // The message is translated here, so callers pass the exception's text as it is.
  const TAnswer answer =
      UI_.MessageBox(TMessageKind::Error, TMessageButtons::YesNo,
                     UI_.Translate(TTextKind::Message, message) + "\r\n\r\n" + Text(kMsgQuitGame));
  if (answer == TAnswer::Yes) Flags |= wfQuit;
}

void TWorld::QuitScript(std::uint8_t kind) {
  // Kind 1 quits without asking, kind 2 asks first, and another number does nothing.
  if (kind == 1) {
    Flags |= wfQuit;
  } else if (kind == 2) {
    const TAnswer answer =
        UI_.MessageBox(TMessageKind::Confirm, TMessageButtons::YesNo, Text(kMsgReallyQuit));
    if (answer == TAnswer::Yes) Flags |= wfQuit;
  }
}

std::string TWorld::Text(std::uint16_t number) const {
  return UI_.Translate(TTextKind::Message, LoadResString(number));
}

}  // namespace vrell
