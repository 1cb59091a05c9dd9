#include "generator.h"

#include <algorithm>

#include "base/stream.h"
#include "coloring/vrell_room.h"
#include "engine/disk_ops_room.h"
#include "engine/hit_box.h"
#include "engine/room.h"
#include "engine/world.h"

namespace vrell::soak {

namespace {

using coloring::TVrellRoom;

std::string At(const char* command, TPoint p) {
  return std::string(command) + " " + std::to_string(p.X) + " " + std::to_string(p.Y);
}

TPoint Centre(const TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The centre of the room's box ID; (-1, -1), which hits nothing, when the
// room has no such box.
TPoint BoxCentre(const TRoom& room, const std::string& id) {
  const THitBox* box = room.FindHitBox(id);
  return box != nullptr ? Centre(box->Rect) : TPoint{-1, -1};
}

bool BoxEnabled(const TRoom& room, const std::string& id) {
  const THitBox* box = room.FindHitBox(id);
  return box != nullptr && !box->Disabled;
}

TEvent Click(std::string kind, TPoint p) {
  return {std::move(kind), {At("click", p)}, 0};
}

}  // namespace

int TScenarioGenerator::Below(int n) {
  return n <= 1 ? 0 : static_cast<int>(Random_() % static_cast<std::uint32_t>(n));
}

TEvent TScenarioGenerator::Next(const TWorld& world) {
  const TRoom* room = world.CurrentRoom;
  if (room == nullptr || Chance(12)) return Anywhere(world);
  if (coloring::PictureRoom(room) != nullptr) return InPicture(world);
  if (dynamic_cast<const TDiskOpsRoom*>(room) != nullptr) return InDiskOps(world);
  // The title room: any click leads to the first picture.
  return Click("title", {Below(512), Below(320)});
}

TEvent TScenarioGenerator::Anywhere(const TWorld& world) {
  switch (Below(8)) {
    case 0:
      return {"thumbnail", {"thumb " + std::to_string(1 + Below(4))}, 0};
    case 1:
      return {"shift", {std::string("shift ") + (Chance(50) ? "on" : "off"), "tick"}, 0};
    case 2:
      return {"ctrl", {std::string("ctrl ") + (Chance(50) ? "on" : "off"), "tick"}, 0};
    case 3:
      return {"ticks", {"tick " + std::to_string(1 + Below(8))}, 0};
    case 4:
      return {"hover", {At("move", {Below(560) - 20, Below(360) - 20})}, 0};
    default: {
      // A click anywhere in the view, questions excepted: the disk-operations
      // room asks before it loads or quits, and the eraser asks with Shift.
      const TPoint p{Below(512), Below(320)};
      const TRoom* room = world.CurrentRoom;
      const THitBox* box = room != nullptr ? room->HitBoxes.HitTest(p.X, p.Y) : nullptr;
      if (box != nullptr &&
          (dynamic_cast<const TDiskOpsRoom*>(room) != nullptr || box->ID == "ERASER")) {
        return {"ticks", {"tick"}, 0};
      }
      return Click("click anywhere", p);
    }
  }
}

TEvent TScenarioGenerator::InPicture(const TWorld& world) {
  auto& room = static_cast<TVrellRoom&>(*world.CurrentRoom);
  const TPoint picture = TVrellRoom::kPictureAt;
  const int selected = room.SelectedPosition();
  const int roll = Below(100);

  if (roll < 26) {
    // A fill, or a press on the selected object, which selects nothing.
    const TRect area = room.FindHitBox("VRELL") != nullptr ? room.FindHitBox("VRELL")->Rect
                                                           : TRect{15, 15, 391, 240};
    const TPoint p{area.Left + Below(area.Right - area.Left),
                   area.Top + Below(area.Bottom - area.Top)};
    return Click("fill", p);
  }
  if (roll < 36 && selected != 0) {
    // A drag of the selected object, started anywhere inside the part of
    // its rectangle that lies in the picture (elsewhere the press would
    // reach another box) and ending possibly far outside the picture.
    const TRect b = RectAddPt(room.Picture().Object(selected)->Bounds(), picture);
    const THitBox* box = room.FindHitBox("VRELL");
    const TRect inside = IntersectRect(b, box != nullptr ? box->Rect : TRect{15, 15, 391, 240});
    if (IsRectEmpty(inside)) return Click("fill", Centre(box != nullptr ? box->Rect : inside));
    const TPoint from{inside.Left + Below(inside.Right - inside.Left),
                      inside.Top + Below(inside.Bottom - inside.Top)};
    TEvent drag{"drag", {At("down", from)}, 0};
    TPoint p = from;
    const int moves = 1 + Below(6);
    for (int i = 0; i < moves; ++i) {
      p = {p.X + Below(161) - 80, p.Y + Below(121) - 60};
      drag.Lines.push_back(At("move", p));
    }
    drag.Lines.push_back(At("up", p));
    return drag;
  }
  if (roll < 48) {
    const int n = 5 + Below(8);
    return Click("place object", BoxCentre(room, std::to_string(n)));
  }
  if (roll < 57) {
    const TRect icons = room.FindHitBox("ICONS") != nullptr ? room.FindHitBox("ICONS")->Rect
                                                            : TRect{108, 252, 393, 271};
    const int cell = Below(std::max<int>(1, room.ObjectCount + 1));
    return Click("icon", {icons.Left + 19 * cell + Below(19), icons.Top + Below(19)});
  }
  if (roll < 61) return Click("background", BoxCentre(room, std::to_string(1 + Below(4))));
  if (roll < 66) return Click("panel", BoxCentre(room, Chance(50) ? "LEFT" : "RIGHT"));
  if (roll < 72) return Click("colour", BoxCentre(room, std::to_string(1 + Below(8)) + "C"));
  if (roll < 75) return Click("bank", BoxCentre(room, "BANK"));
  if (roll < 79) return Click("mirror", BoxCentre(room, "FLOP"));
  if (roll < 83) return Click("half", BoxCentre(room, "HALF"));
  if (roll < 89) {
    // The eraser asks only when Shift (as the last tick saw it) is held.
    const bool asks = BoxEnabled(room, "ERASER") && (world.Flags & wfShift) != 0;
    TEvent erase{"eraser", {}, asks ? 1 : 0};
    if (asks) erase.Lines.push_back(std::string("answer ") + (Chance(30) ? "yes" : "no"));
    erase.Lines.push_back(At("click", BoxCentre(room, "ERASER")));
    if (asks) erase.Kind = erase.Lines[0] == "answer yes" ? "eraser, yes" : "eraser, no";
    return erase;
  }
  if (roll < 92) return Click("to disk operations", BoxCentre(room, "GAMES"));
  if (roll < 95) return {"undo", {"key ctrl+z"}, 0};
  if (roll < 97) return {"redo", {Chance(50) ? "key ctrl+y" : "key ctrl+shift+z"}, 0};
  return Anywhere(world);
}

TEvent TScenarioGenerator::InDiskOps(const TWorld& world) {
  const auto& room = static_cast<const TDiskOpsRoom&>(*world.CurrentRoom);
  const int roll = Below(100);
  if (roll < 30) {
    // Load a slot that holds a game; an empty slot's file cannot be opened.
    const int n = 1 + Below(8);
    const std::string slot = std::to_string(n);
    if (!room.IsSaveMode() && !FileExists(world.SlotFileName(slot))) {
      return Click("return", BoxCentre(room, "R"));
    }
    if (room.IsSaveMode()) return Click("save into slot", BoxCentre(room, slot));
    if (room.IsGameSettled()) return Click("load", BoxCentre(room, slot));
    const bool yes = Chance(50);
    return {yes ? "load, yes" : "load, no",
            {std::string("answer ") + (yes ? "yes" : "no"), At("click", BoxCentre(room, slot))},
            1};
  }
  if (roll < 50) return Click("save", BoxCentre(room, "S"));
  if (roll < 75) return Click("return", BoxCentre(room, "R"));
  if (roll < 80) return Click("cancel", BoxCentre(room, "C"));
  if (roll < 85) {
    return {"exit, no", {"answer no", At("click", BoxCentre(room, "X"))}, 1};
  }
  if (roll < 90) {
    // Press a slot, drag off it and let go: nothing happens.
    const TPoint p = BoxCentre(room, std::to_string(1 + Below(8)));
    return {"press and drag off", {At("down", p), At("move", {p.X, 318}), At("up", {p.X, 318})}, 0};
  }
  return Anywhere(world);
}

}  // namespace vrell::soak
