#include "engine/world.h"

#include <cstdio>

#include "base/exceptions.h"
#include "base/file_source.h"
#include "base/messages.h"
#include "base/stream.h"
#include "base/stream_fields.h"
#include "engine/disk_ops_room.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/safe_file.h"
#include "engine/slot_picture.h"
#include "image/hot_image.h"
#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

constexpr char kSavedGameMagic[3] = {'Q', 'V', 'B'};
constexpr std::uint8_t kSavedGameVersion = 1;

std::string Format1(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Reads through to another stream and remembers whether any read came up
// short, which is how a saved game cut off before its end shows itself.
class TShortReadWatch final : public TStream {
 public:
  explicit TShortReadWatch(TStream& inner) : Inner_(inner) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t got = Inner_.Read(buffer, count);
    if (got < count) ShortRead = true;
    return got;
  }
  void Write(const void* buffer, std::size_t count) override { Inner_.Write(buffer, count); }
  std::int64_t Position() const override { return Inner_.Position(); }
  void Seek(std::int64_t position) override { Inner_.Seek(position); }
  std::int64_t Size() const override { return Inner_.Size(); }

  bool ShortRead = false;

 private:
  TStream& Inner_;
};

// Clears the busy state on every way out of the work that set it; a scope
// inside other busy work leaves the state to the outer one.
class TBusyScope {
 public:
  explicit TBusyScope(TWorld& world) : World_(world), Outermost_((world.Flags & wfBusy) == 0) {
    World_.SetBusy(true);
  }
  ~TBusyScope() {
    try {
      if (Outermost_) World_.SetBusy(false);
    } catch (...) {
    }
  }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TWorld& World_;
  bool Outermost_;
};

TRoomScriptLoader RoomScriptLoader = nullptr;

// The thumbnail a room belongs to: n for the picture room "VRELL" n, else 0.
int ThumbnailOf(const TRoom& room) {
  const std::string& id = room.ID;
  if (id.size() != 6 || id.compare(0, 5, "VRELL") != 0) return 0;
  return id[5] >= '1' && id[5] <= '4' ? id[5] - '0' : 0;
}

bool IsSavedRoom(const TRoom* room) {
  return dynamic_cast<const TDiskOpsRoom*>(room) == nullptr;
}

// Draws the four pictures' thumbnails afresh; with Paint also on the screen.
void DrawThumbnails(TWorld& world, bool paint) {
  for (int n = 1; n <= 4; ++n) {
    TRoom* room = world.FindRoom("VRELL" + std::to_string(n));
    THotImage* hot = Thumbs[static_cast<std::size_t>(n)];
    if (room == nullptr || hot == nullptr) continue;
    if (TKP8ImageData* thumb = hot->GetImageData()) room->RenderThumbnail(*thumb, {2, 2});
    if (paint && world.MainWindow() != nullptr) world.MainWindow()->PaintThumb(n);
  }
}

}  // namespace

TRoomStackNode::TRoomStackNode(TRoom* room) : Room(room) {
  ClassID = kClassID;
  if (room != nullptr) RoomID = room->ID;
}

void TRoomStackNode::LoadFromStream(TStream& stream) {
  TZefNode::LoadFromStream(stream);
  ReadString(stream, RoomID);
  Room = World != nullptr ? World->FindRoom(RoomID) : nullptr;
}

void TRoomStackNode::SaveToStream(TStream& stream) const {
  TZefNode::SaveToStream(stream);
  WriteString(stream, Room != nullptr ? Room->ID : RoomID);
}

void TRoomStack::Push(TRoom* room) {
  AddTail(std::make_unique<TRoomStackNode>(room));
  if (Count() > kMaxDepth) RemoveHead();
}

TRoom* TRoomStack::Pop() {
  std::unique_ptr<TZefNode> node = RemoveTail();
  return node ? static_cast<TRoomStackNode*>(node.get())->Room : nullptr;
}

TWorld::TWorld(IUserInterface& ui, IMainWindow* mainWindow) : UI_(ui), MainWindow_(mainWindow) {
  World = this;
}

TWorld::~TWorld() {
  CurrentRoom = nullptr;
  Captured = nullptr;
  RoomStack_.Clear();
  Rooms_.Clear();
  if (ImageLibrary != nullptr && WorkImage != nullptr) {
    ImageLibrary->ReleaseImageData(WorkImage);
    ImageLibrary->ReleaseImage(WorkImage);
  }
  if (World == this) World = nullptr;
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
      TBusyScope busy(*this);
      std::unique_ptr<TStream> file;
      try {
        file = FileLayer().Open(autoSave);
      } catch (const StreamError& e) {
        problem = "The saved game could not be loaded.\r\n\r\n" + std::string(e.what());
      }
      if (file != nullptr) loaded = ReadSavedGame(*file);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (!loaded) {
      const std::string kept = KeepDamagedFile(autoSave);
      AutoSaveHeld_ = kept.empty();
      if (!kept.empty() && !problem.empty()) {
        problem += "\r\n\r\nIt has been kept as \"" + kept + "\". The pictures start afresh.";
      }
      if (!problem.empty()) UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok, problem);
    }
  }
  if (!loaded) DrawThumbnails(*this, false);
}

void TWorld::Begin() {
  GoRoom(StartRoom_.value_or(std::string()));
}

void TWorld::GoRoom(const std::string& name) {
  if (CurrentRoom != nullptr) CurrentRoom->ClearScripts();
  TBusyScope busy(*this);
  const auto say = [this](const std::string& text) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, text);
  };
  try {
    TRoom* next = nullptr;
    // How far the first stage got, shown in its message so that a report
    // tells the failing step apart: 0 looking the room up, 1 the room was not
    // found, 2 clearing the old room's timed scripts, 5 letting pending
    // messages through (where a nested event may fail). The numbers are fixed
    // labels, not a count: 3 and 4 are no missing steps, and a report that
    // quotes A5 means the same step in every version.
    int stage = 0;
    try {
      next = FindRoom(name);
      stage = 1;
      if (next == nullptr) throw StdException(LoadResString(kMsgNilPointer));
      stage = 2;
      if (CurrentRoom != nullptr) CurrentRoom->ClearScripts();
      stage = 5;
      UI_.ProcessMessages();
    } catch (...) {
      say(Format1("GoRoom: exception A%d caught", stage));
      throw;
    }

    std::string prev;
    try {
      if (CurrentRoom != nullptr) {
        CurrentRoom->Leave();
        RoomStack_.Push(CurrentRoom);
        prev = CurrentRoom->ID;
      }
    } catch (...) {
      say("GoRoom: exception B caught");
    }

    try {
      next->Enter(prev);
    } catch (const ZefException& e) {
      ReportError(e.what());
    } catch (...) {
      say("GoRoom: exception C caught");
      throw;
    }

    try {
      next->Show(WorkSurface);
    } catch (const ZefException& e) {
      ReportError(e.what());
    } catch (...) {
      say("GoRoom: exception D caught");
      throw;
    }

    try {
      UI_.SetCaption(next->GetCaption());
      CurrentRoom = next;
      // Whatever led here (a thumbnail, the title, going back, a script),
      // the framed thumbnail is the picture shown.
      const int thumbnail = ThumbnailOf(*next);
      if (thumbnail != 0 && MainWindow_ != nullptr) MainWindow_->HighlightThumb(thumbnail, true);
    } catch (...) {
      say("GoRoom: exception E caught");
    }
  } catch (const ZefException& e) {
    ReportError(e.what());
  } catch (...) {
    say("GoRoom: exception F caught");
    throw;
  }
}

void TWorld::Return() {
  TRoom* prev = CurrentRoom;
  // A game saved from a room holds that room on top of its stack, so after
  // loading it there, going back to it would lead nowhere: pass over it.
  TRoom* room = RoomStack_.Pop();
  while (room != nullptr && room == prev)
    room = RoomStack_.Pop();
  if (room == nullptr) return;
  GoRoom(room->ID);
  if (CurrentRoom == prev) {
    RoomStack_.Push(room);
  } else {
    RoomStack_.Pop();
  }
}

bool TWorld::IsLiveBox(const THitBox* box) const {
  if (box == nullptr) return false;
  for (const TRoom* room : Rooms_.Nodes<TRoom>()) {
    if (room->HitBoxes.Contains(box)) return true;
  }
  return false;
}

void TWorld::Tick(std::int32_t n) {
  if (InTick_) return;
  InTick_ = true;
  struct TLatch {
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
        arg += (Flags & wfShift) != 0 ? 'S' : 's';
        arg += (Flags & wfCtrl) != 0 ? 'C' : 'c';
        CurrentRoom->RunScript("SHIFT", arg);
      }
      // A box of a room that a loaded game replaced is gone.
      if (Captured != nullptr && !IsLiveBox(Captured)) Captured = nullptr;
      if (Captured != nullptr) Captured->Hold(Ticks);
      if (CurrentRoom != nullptr) CurrentRoom->RunDueScripts(Ticks);
      Flags &= static_cast<std::uint16_t>(~wfIdle);
    }
    if (WorkSurface != nullptr && WorkSurface->HasDamage()) Present();
    Ticks += n;
  } catch (const ZefException& e) {
    ReportError(e.what());
  }
}

void TWorld::ViewMouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x,
                           std::int32_t y) {
  if (IsInactive()) return;
  THitBox* box = CurrentRoom->HitBoxes.HitTest(x, y);
  Captured = nullptr;
  if (box == nullptr) return;
  try {
    if (!box->IsControl) {
      box->Click();
    } else if (box->MouseDown(button, shift, x, y) && IsLiveBox(box)) {
      Captured = box;
      UI_.SetViewCursor(box->GetCursor(x, y));
    }
    RequestCursorRefresh();
  } catch (const ZefException& e) {
    ReportError(e.what());
  } catch (...) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, "ViewMouseDown: exception caught");
    throw;
  }
}

bool TWorld::ViewKeyDown(const TKeyStroke& key) {
  if (IsInactive()) return false;
  try {
    return CurrentRoom->KeyDown(key);
  } catch (const ZefException& e) {
    ReportError(e.what());
    return true;
  } catch (...) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, "ViewKeyDown: exception caught");
    throw;
  }
}

void TWorld::ViewUndo() {
  if (IsInactive()) return;
  try {
    CurrentRoom->Undo();
  } catch (const ZefException& e) {
    ReportError(e.what());
  } catch (...) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, "ViewUndo: exception caught");
    throw;
  }
}

void TWorld::ViewRedo() {
  if (IsInactive()) return;
  try {
    CurrentRoom->Redo();
  } catch (const ZefException& e) {
    ReportError(e.what());
  } catch (...) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, "ViewRedo: exception caught");
    throw;
  }
}

void TWorld::ViewMouseUp(TMouseButton, std::uint8_t, std::int32_t x, std::int32_t y) {
  if (Captured == nullptr) return;
  THitBox* box = Captured;
  try {
    if (!IsLiveBox(box)) {
      Captured = nullptr;
      return;
    }
    const bool keep = box->MouseUp(x, y);
    // The release may have loaded a game that replaced the box.
    if (!IsLiveBox(box)) {
      if (Captured == box) Captured = nullptr;
      return;
    }
    if (!keep && Captured == box) Captured = nullptr;
    UI_.SetViewCursor(box->GetCursor(x, y));
  } catch (const ZefException& e) {
    ReportError(e.what());
  } catch (...) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, "ViewMouseUp: exception caught");
    throw;
  }
}

void TWorld::ViewMouseMove(std::uint8_t, std::int32_t x, std::int32_t y) {
  if (IsInactive()) return;
  try {
    if (Captured != nullptr) {
      THitBox* box = Captured;
      if (!IsLiveBox(box)) {
        Captured = nullptr;
      } else {
        const bool keep = box->MouseMove(x, y);
        if (!IsLiveBox(box)) {
          if (Captured == box) Captured = nullptr;
          return;
        }
        if (!keep && Captured == box) Captured = nullptr;
        UI_.SetViewCursor(box->GetCursor(x, y));
        return;
      }
    }
    if (CurrentRoom == nullptr) return;
    THitBox* box = CurrentRoom->HitBoxes.HitTest(x, y);
    if (box != nullptr && box->HoverCapture && box->HoverEnter(x, y) && IsLiveBox(box)) {
      Captured = box;
    }
    if ((Flags & wfBusy) == 0) {
      UI_.SetScreenCursor(kCursorDefault);
      const bool alive = box != nullptr && IsLiveBox(box);
      UI_.SetViewCursor(alive ? box->GetCursor(x, y) : kCursorDefault);
    }
  } catch (const ZefException& e) {
    ReportError(e.what());
  } catch (...) {
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok, "ViewMouseMove: exception caught");
    throw;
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
  const TAnswer answer =
      UI_.MessageBox(TMessageKind::Error, TMessageButtons::YesNo, message + "\r\n\r\nQuit game?");
  if (answer == TAnswer::Yes) Flags |= wfQuit;
}

void TWorld::QuitScript(std::uint8_t kind) {
  if (kind == 1) {
    Flags |= wfQuit;
  } else if (kind == 2) {
    const TAnswer answer = UI_.MessageBox(TMessageKind::Confirm, TMessageButtons::YesNo,
                                          "Do you really want to quit the game?");
    if (answer == TAnswer::Yes) Flags |= wfQuit;
  }
}

TRoom* TWorld::FindRoom(std::string_view name) const {
  return static_cast<TRoom*>(Rooms_.Find(name));
}

void TWorld::AddRoom(std::unique_ptr<TRoom> room) {
  Rooms_.AddTail(std::move(room));
}

void TWorld::SetStartRoom(std::string_view name) {
  StartRoom_ = std::string(name);
}

std::string TWorld::SlotFileName(const std::string& slot) const {
  return InstallFolder + "QVB" + "_sg" + slot + ".dat";
}

void TWorld::WriteGame(TStream& stream) const {
  for (const TRoom* room : Rooms_.Nodes<TRoom>()) {
    if (IsSavedRoom(room)) room->SaveToStream(stream);
  }
  RoomStack_.SaveToStream(stream);
  WriteWord(stream, Flags);
}

void TWorld::ReadGame(TStream& stream) {
  for (TRoom* room : Rooms_.Nodes<TRoom>()) {
    if (IsSavedRoom(room)) room->LoadFromStream(stream);
  }
  RoomStack_.LoadFromStream(stream);
  for (TZefNode* node : RoomStack_.Nodes()) {
    if (dynamic_cast<TRoomStackNode*>(node) == nullptr) {
      RoomStack_.Clear();
      throw StdException(LoadResString(kMsgSavedGameDamaged));
    }
  }
  const std::uint16_t quit = Flags & wfQuit;
  std::uint16_t stored = Flags;
  ReadWord(stream, stored);
  Flags = static_cast<std::uint16_t>((stored & ~wfQuit) | quit);
}

bool TWorld::Save(const std::string& slot, TKP8ImageData* picture) {
  // The picture of the screen the child saved from, taken now: going to the
  // title room replaces the screen and lets the caller's picture go.
  std::vector<std::uint8_t> pictureBytes;
  try {
    if (picture != nullptr) {
      pictureBytes = EncodeSlotPicture(*picture);
    } else if (WorkSurface != nullptr && ImageLibrary != nullptr) {
      THotImage shot(kSlotPictureWidth, kSlotPictureHeight, ImageLibrary);
      if (TKP8ImageData* surface = shot.GetImageData()) {
        surface->ShrinkFrom(*WorkSurface, 5);
        pictureBytes = EncodeSlotPicture(*surface);
      }
    }
  } catch (const std::exception&) {
    pictureBytes.clear();  // the game is worth saving without its picture
  }

  GoRoom("TITLE");
  TBusyScope busy(*this);
  const std::string fileName = SlotFileName(slot);
  if (slot == "1" && AutoSaveHeld_) {
    // The automatic save found at start was not loaded and could not be
    // moved aside then; it must not be overwritten.
    if (KeepDamagedFile(fileName).empty()) {
      UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                     "The game could not be saved.\r\n\r\nThe saved game \"" + fileName +
                         "\" could not be read and is left as it is.");
      return false;
    }
    AutoSaveHeld_ = false;
  }
  TMemoryStream bytes;
  bytes.Write(kSavedGameMagic, sizeof kSavedGameMagic);
  WriteByte(bytes, kSavedGameVersion);
  WriteGame(bytes);
  try {
    WriteFileSafely(fileName, bytes.Bytes());
  } catch (const StreamError& e) {
    UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                   "The game could not be saved.\r\n\r\n" + std::string(e.what()));
    return false;
  }
  if (!pictureBytes.empty()) {
    try {
      WriteFileSafely(SlotPictureFileName(fileName), pictureBytes);
    } catch (const StreamError& e) {
      UI_.MessageBox(
          TMessageKind::Error, TMessageButtons::Ok,
          "The picture of the saved game could not be kept.\r\n\r\n" + std::string(e.what()));
    }
  }
  return true;
}

bool TWorld::HasValidHeader(const std::string& fileName) {
  try {
    const std::unique_ptr<TStream> file = OpenFileForReading(fileName);
    return ReadHeader(*file);
  } catch (const StreamError&) {
    return false;
  }
}

bool TWorld::ReadHeader(TStream& stream) {
  for (char expected : kSavedGameMagic) {
    std::uint8_t byte = 0;
    if (stream.Read(&byte, 1) != 1 || byte != static_cast<std::uint8_t>(expected)) return false;
  }
  std::uint8_t version = 0;
  return stream.Read(&version, 1) == 1 && version == kSavedGameVersion;
}

bool TWorld::Load(const std::string& slot) {
  TBusyScope busy(*this);
  const std::string fileName = SlotFileName(slot);
  std::unique_ptr<TStream> file;
  try {
    file = FileLayer().Open(fileName);
  } catch (const StreamError& e) {
    UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                   "The saved game could not be loaded.\r\n\r\n" + std::string(e.what()));
    return false;
  }
  return ReadSavedGame(*file);
}

bool TWorld::ReadSavedGame(TStream& file) {
  if (!ReadHeader(file)) return false;

  // Room records are read in place, so keep the game as it is to put it back
  // if the file turns out to be damaged part way.
  TMemoryStream before;
  WriteGame(before);
  const std::uint16_t flagsBefore = Flags;
  const auto restore = [&] {
    before.Seek(0);
    ReadGame(before);
    Flags = flagsBefore;
    if (!IsLiveBox(Captured)) Captured = nullptr;
  };
  TShortReadWatch watch(file);
  try {
    ReadGame(watch);
  } catch (const ZefException&) {
    // Damage shows wherever reading first trips over it (a box list cut
    // short leaves a room without its boxes, say); the child is told the
    // one thing that matters.
    restore();
    throw StdException(LoadResString(kMsgSavedGameDamaged));
  } catch (...) {
    restore();
    throw;
  }
  if (watch.ShortRead) {
    restore();
    throw StdException(LoadResString(kMsgSavedGameDamaged));
  }
  if (!IsLiveBox(Captured)) Captured = nullptr;
  for (TRoom* room : Rooms_.Nodes<TRoom>()) {
    if (IsSavedRoom(room)) room->ForgetHistory();
  }
  // Every picture may have changed; the thumbnails would otherwise go on
  // showing the game that was replaced.
  DrawThumbnails(*this, true);
  return true;
}

}  // namespace vrell
