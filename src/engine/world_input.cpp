// The view's events: mouse presses, moves and releases go to the hit boxes
// of the current room, keys and the undo and redo buttons to the room.
#include "engine/room.h"
#include "engine/world.h"
#include "engine/world_internal.h"

namespace vrell {

namespace {

// What follows an event given to the captured Box: the capture ends unless
// the box Keeps it, and the box's cursor shows, unless the event took the
// box away (a loaded game replaces every box).
void AfterCapturedEvent(TWorld& world, THitBox* box, bool keep, std::int32_t x, std::int32_t y) {
  if (!world.IsLiveBox(box)) {
    if (world.Captured == box) world.Captured = nullptr;
    return;
  }
  if (!keep && world.Captured == box) world.Captured = nullptr;
  world.UI().SetViewCursor(box->GetCursor(x, y));
}

bool PressesDisabledBox(const TRoom& room, std::int32_t x, std::int32_t y) {
  for (const THitBox* box : room.HitBoxes.Nodes<THitBox>()) {
    if (box->Disabled && PtInRect(box->Rect, {x, y})) return true;
  }
  return false;
}

}  // namespace

void TWorld::ViewMouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x,
                           std::int32_t y) {
  if (IsInactive()) return;
  THitBox* box = CurrentRoom->HitBoxes.HitTest(x, y);
  Captured = nullptr;
  if (box == nullptr) {
    // A button turned off (a full picture's objects, the tools with no
    // object chosen) says that it cannot be used now.
    if (PressesDisabledBox(*CurrentRoom, x, y)) PlaySound(TSound::Refused);
    return;
  }
  ReportingErrors(*this, "ViewMouseDown: exception caught", [&] {
    if (!box->IsControl) {
      box->Click();
    } else if (box->MouseDown(button, shift, x, y) && IsLiveBox(box)) {
      Captured = box;
      UI_.SetViewCursor(box->GetCursor(x, y));
    }
    RequestCursorRefresh();
  });
}

bool TWorld::ViewKeyDown(const TKeyStroke& key) {
  if (IsInactive()) return false;
  // A key whose work failed was the room's key all the same.
  bool known = true;
  ReportingErrors(*this, "ViewKeyDown: exception caught",
                  [&] { known = CurrentRoom->KeyDown(key); });
  return known;
}

void TWorld::ViewUndo() {
  if (IsInactive()) return;
  ReportingErrors(*this, "ViewUndo: exception caught", [&] { CurrentRoom->Undo(); });
}

void TWorld::ViewRedo() {
  if (IsInactive()) return;
  ReportingErrors(*this, "ViewRedo: exception caught", [&] { CurrentRoom->Redo(); });
}

void TWorld::ViewMouseUp(TMouseButton, std::uint8_t, std::int32_t x, std::int32_t y) {
  if (Captured == nullptr) return;
  THitBox* box = Captured;
  ReportingErrors(*this, "ViewMouseUp: exception caught", [&] {
    if (!IsLiveBox(box)) {
      Captured = nullptr;
      return;
    }
    const bool keep = box->MouseUp(x, y);
    AfterCapturedEvent(*this, box, keep, x, y);
  });
}

void TWorld::ViewMouseMove(std::uint8_t, std::int32_t x, std::int32_t y) {
  if (IsInactive()) return;
  ReportingErrors(*this, "ViewMouseMove: exception caught", [&] {
    if (Captured != nullptr) {
      THitBox* box = Captured;
      if (IsLiveBox(box)) {
        const bool keep = box->MouseMove(x, y);
        AfterCapturedEvent(*this, box, keep, x, y);
        return;
      }
      Captured = nullptr;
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
  });
}

}  // namespace vrell
