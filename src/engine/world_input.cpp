// The view's events: mouse presses, moves and releases go to the hit boxes
// of the current room, keys and the undo and redo buttons to the room.
#include "base/exceptions.h"
#include "engine/room.h"
#include "engine/world.h"

namespace vrell {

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

}  // namespace vrell
