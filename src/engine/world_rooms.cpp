// The rooms of the world: finding them, the stack of rooms to return to,
// and going from one room to another.
#include <cstdio>

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream_fields.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/world.h"
#include "engine/world_internal.h"

namespace vrell {

namespace {

std::string Format1(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The thumbnail a room belongs to: n for picture room n, else 0.
int ThumbnailOf(const TRoom& room) {
  for (int n = 1; n <= 4; ++n) {
    if (room.ID == PictureRoomName(n)) return n;
  }
  return 0;
}

}  // namespace

std::string PictureRoomName(int n) {
  return "VRELL" + std::to_string(n);
}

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

    ReportingErrors(*this, "GoRoom: exception C caught", [&] { next->Enter(prev); });
    ReportingErrors(*this, "GoRoom: exception D caught", [&] { next->Show(WorkSurface); });

    try {
      UI_.SetCaption(UI_.Translate(TTextKind::RoomCaption, next->GetCaption()));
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

TRoom* TWorld::FindRoom(std::string_view name) const {
  return static_cast<TRoom*>(Rooms_.Find(name));
}

void TWorld::AddRoom(std::unique_ptr<TRoom> room) {
  Rooms_.AddTail(std::move(room));
}

void TWorld::SetStartRoom(std::string_view name) {
  StartRoom_ = std::string(name);
}

}  // namespace vrell
