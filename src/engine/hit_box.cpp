/*
 * Turns clicks and mouse events on rectangles of the view into calls on the world or its current
 * room, and saves and reloads those rectangles. A box list picks the first enabled box under a
 * point; that box's Click then changes room, goes back, quits or runs a room script. A control box
 * instead stores the mouse data in its own fields and hands itself to the room, which reads the
 * event from there. Loading and saving call the parent class first, so both sides must keep the
 * same field order.
 */
#include "engine/hit_box.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream_fields.h"
#include "base/text.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/world.h"

namespace vrell {

namespace {

TWorld& TheWorld() {
  if (World == nullptr) throw StdException(LoadResString(kMsgNilPointer));
  return *World;
}

TRoom& TheCurrentRoom() {
  TWorld& world = TheWorld();
  if (world.CurrentRoom == nullptr) throw StdException(LoadResString(kMsgNilPointer));
  return *world.CurrentRoom;
}

// Gives RegisterNodeClass a plain function for each box class, whose address it can keep beside
// the class ID.
template <class T>
std::unique_ptr<TZefNode> MakeNode(std::uint8_t classId, TStream& stream) {
  return CreateFromStream<T>(classId, stream);
}

}  // namespace

THitBox::THitBox(std::string_view id, const TRect& rect) : TIDNode(id), Rect(rect) {
  ClassID = kClassID;
}

// Disabled is tested first, so a disabled box shows the default cursor whatever its code.
// Otherwise 101 gives 2, while 4 and -1 pass through unchanged.
std::int16_t THitBox::GetCursor(std::int32_t, std::int32_t) const {
  if (Disabled) return kCursorCodeDefault;
  if (Cursor >= 100) return kCursorCodeExamine;
  return Cursor;
}

bool THitBox::HitTest(std::int32_t x, std::int32_t y) const {
  return !Disabled && PtInRect(Rect, {x, y});
}

void THitBox::LoadFromStream(TStream& stream) {
  TIDNode::LoadFromStream(stream);
  ReadWord(stream, Cursor);
  ReadByte(stream, Disabled);
  ReadRect(stream, Rect);
  ReadByte(stream, IsControl);
}

void THitBox::SaveToStream(TStream& stream) const {
  TIDNode::SaveToStream(stream);
  WriteWord(stream, Cursor);
  WriteByte(stream, Disabled);
  WriteRect(stream, Rect);
  WriteByte(stream, IsControl);
}

TGoBox::TGoBox(std::string_view id, const TRect& rect) : THitBox(id, rect) {
  ClassID = kClassID;
}

// An unset target reaches GoRoom as an empty name.
void TGoBox::Click() {
  TheWorld().GoRoom(TargetRoom.value_or(std::string()));
}

void TGoBox::LoadFromStream(TStream& stream) {
  THitBox::LoadFromStream(stream);
  ReadOptString(stream, TargetRoom);
}

void TGoBox::SaveToStream(TStream& stream) const {
  THitBox::SaveToStream(stream);
  WriteOptString(stream, TargetRoom);
}

TReturnBox::TReturnBox(std::string_view id, const TRect& rect) : THitBox(id, rect) {
  ClassID = kClassID;
}

void TReturnBox::Click() {
  TheWorld().Return();
}

TScriptBox::TScriptBox(std::string_view id, const TRect& rect) : THitBox(id, rect) {
  ClassID = kClassID;
  Cursor = kCursorCodeAction;
}

void TScriptBox::Click() {
  TheWorld().QuitScript(QuitKind);
}

void TScriptBox::SetScriptName(std::string_view name) {
  const std::string lower = LowerCase(name);
  QuitKind = lower == "exitgame" ? 1 : lower == "maybeexitgame" ? 2 : 0;
}

// The kind takes a 16-bit word in the record although the field is a byte. Only the low byte is
// kept, so a stored 0x0102 loads as 2.
void TScriptBox::LoadFromStream(TStream& stream) {
  THitBox::LoadFromStream(stream);
  std::uint16_t kind = QuitKind;
  ReadWord(stream, kind);
  QuitKind = static_cast<std::uint8_t>(kind & 0xFF);
}

void TScriptBox::SaveToStream(TStream& stream) const {
  THitBox::SaveToStream(stream);
  WriteWord(stream, std::uint16_t{QuitKind});
}

TRoomScriptBox::TRoomScriptBox(std::string_view id, const TRect& rect) : THitBox(id, rect) {
  ClassID = kClassID;
  Cursor = kCursorCodeAction;
}

void TRoomScriptBox::Click() {
  TheCurrentRoom().RunScript(GetScriptName(), ID);
}

// The upper-casing happens here and not in LoadFromStream, which adds no case change of its own.
void TRoomScriptBox::SetScriptName(std::string_view name) {
  ScriptName = UpperCase(name);
}

void TRoomScriptBox::LoadFromStream(TStream& stream) {
  THitBox::LoadFromStream(stream);
  ReadOptString(stream, ScriptName);
}

void TRoomScriptBox::SaveToStream(TStream& stream) const {
  THitBox::SaveToStream(stream);
  WriteOptString(stream, ScriptName);
}

// Base constructors run first and set their own class ID, so the assignment in the most derived
// body is the one that stays: here ClassID goes from 2 to 7 to 8.
TControlBox::TControlBox(std::string_view id, const TRect& rect) : TRoomScriptBox(id, rect) {
  ClassID = kClassID;
  IsControl = true;
}

namespace {

// A point's offset from a box's corner. A saved game can give a box any
// rectangle, up to the ends of the 32-bit range, so the difference is worked
// out in 64 bits and held within that range.
std::int32_t OffsetInBox(std::int32_t point, std::int32_t corner) {
  // A point of 10 and a corner of -2147483648 differ by 2147483658, which is held at 2147483647.
  const std::int64_t offset = std::int64_t{point} - corner;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      offset, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The local position must be stored before ControlEvent, because the room receives only the box
// and the event code. With Left at 40, an x of 35 gives LocalX -5, which IsInside rejects.
bool TControlBox::Report(std::int32_t x, std::int32_t y, TControlEvent event) {
  LocalX = OffsetInBox(x, Rect.Left);
  LocalY = OffsetInBox(y, Rect.Top);
  return TheCurrentRoom().ControlEvent(*this, event);
}

// The later events leave Button and ShiftState alone, so on a move or release they still describe
// the press.
bool TControlBox::MouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x,
                            std::int32_t y) {
  Button = button;
  ShiftState = shift;
  return Report(x, y, ceMouseDown);
}

bool TControlBox::MouseMove(std::int32_t x, std::int32_t y) {
  return Report(x, y, ceMouseMove);
}

bool TControlBox::HoverEnter(std::int32_t x, std::int32_t y) {
  return Report(x, y, ceHoverEnter);
}

bool TControlBox::MouseUp(std::int32_t x, std::int32_t y) {
  return Report(x, y, ceMouseUp);
}

// Brings no mouse position: LocalX and LocalY stay as the last mouse event left them, and the
// room's answer is dropped.
void TControlBox::Hold(std::int32_t ticks) {
  HeldTicks = ticks;
  TheCurrentRoom().ControlEvent(*this, ceHold);
}

bool TControlBox::IsInside() const {
  return LocalX >= 0 && LocalX < RectWidth(Rect) && LocalY >= 0 && LocalY < RectHeight(Rect);
}

// A disabled box fails its own HitTest, so the search goes on to an enabled box behind it.
THitBox* THitBoxList::HitTest(std::int32_t x, std::int32_t y) const {
  for (THitBox* box : Nodes<THitBox>()) {
    if (box->HitTest(x, y)) return box;
  }
  return nullptr;
}

// The static_cast relies on the list holding hit boxes only, which LoadFromStream checks for
// rebuilt nodes.
THitBox* THitBoxList::Lookup(std::string_view name) const {
  auto* box = static_cast<THitBox*>(Find(name));
  if (box == nullptr) throw SHException(LoadResString(kMsgNilPointer));
  return box;
}

void THitBoxList::LoadFromStream(TStream& stream) {
  TGameIDList::LoadFromStream(stream);
  // The walk above makes whatever class a record names; a damaged record
  // must not leave something that is not a hit box where boxes are expected.
  for (TZefNode* node = Head(); node != nullptr;) {
    TZefNode* next = node->Next;
    if (dynamic_cast<THitBox*>(node) == nullptr) {
      Clear();
      throw StdException(LoadResString(kMsgSavedGameDamaged));
    }
    node = next;
  }
}

// Has to run before a box list is loaded, since these entries turn a record's class ID into an
// object. A new box class needs its own entry.
void RegisterHitBoxClasses() {
  RegisterNodeClass(THitBox::kClassID, &MakeNode<THitBox>);
  RegisterNodeClass(TGoBox::kClassID, &MakeNode<TGoBox>);
  RegisterNodeClass(TReturnBox::kClassID, &MakeNode<TReturnBox>);
  RegisterNodeClass(TScriptBox::kClassID, &MakeNode<TScriptBox>);
  RegisterNodeClass(TRoomScriptBox::kClassID, &MakeNode<TRoomScriptBox>);
  RegisterNodeClass(TControlBox::kClassID, &MakeNode<TControlBox>);
}

}  // namespace vrell
