// Saved games: writing the rooms, the stack and the flags to a slot's file,
// and reading them back, or putting the game back as it was when the file
// is damaged.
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
#include "engine/world.h"
#include "engine/world_internal.h"
#include "image/hot_image.h"
#include "image/image_data.h"

namespace vrell {

namespace {

constexpr char kSavedGameMagic[3] = {'Q', 'V', 'B'};
constexpr std::uint8_t kSavedGameVersion = 1;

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

bool IsSavedRoom(const TRoom* room) {
  return dynamic_cast<const TDiskOpsRoom*>(room) == nullptr;
}

}  // namespace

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
                     Text(kMsgGameNotSaved) + "\r\n\r\n" +
                         FormatMessage(Text(kMsgSavedGameLeftAsIs), fileName));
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
                   Text(kMsgGameNotSaved) + "\r\n\r\n" + std::string(e.what()));
    return false;
  }
  if (!pictureBytes.empty()) {
    try {
      WriteFileSafely(SlotPictureFileName(fileName), pictureBytes);
    } catch (const StreamError& e) {
      UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                     Text(kMsgSlotPictureNotKept) + "\r\n\r\n" + std::string(e.what()));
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
                   Text(kMsgGameNotLoaded) + "\r\n\r\n" + std::string(e.what()));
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
