/*
 * Looks for contradictions in a running game and returns the first one as text, or an empty string
 * when there is none. CheckGame examines the stored state: the room stack, the number of loaded
 * images and, through CheckRoom, each of the four picture rooms. CheckRendering examines what was
 * drawn, testing each picture's chart and comparing thumbnails and the visible picture with fresh
 * renderings through SamePixels. It passes over a missing picture room, which CheckGame reports.
 */
#include "invariants.h"

#include <array>
#include <string>

#include "coloring/catalogue.h"
#include "coloring/drawing.h"
#include "coloring/drawing_chart.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/hit_box.h"
#include "engine/world.h"
#include "image/hot_image.h"
#include "image/kp8_library.h"

namespace vrell::soak {

namespace {

using coloring::TVrellDrawing;
using coloring::TVrellRoom;

// Besides one image per placed object and background, the game holds a few
// dozen (the room's sheets and buttons, frames, thumbnails, charts, the disk
// operations' slot pictures); more means images that are never given back.
constexpr int kMaxOtherImages = 48;

std::string Room(const TVrellRoom& room, const std::string& what) {
  return room.ID + ": " + what;
}

std::string CheckRoom(const TWorld& world, const TVrellRoom& room) {
  const TVrellDrawing& picture = const_cast<TVrellRoom&>(room).Picture();
  const int count = room.ObjectCount;
  // Tested first because the object loop below asks the picture for every position up to this
  // count.
  if (count != picture.ObjectCount()) {
    return Room(room, "ObjectCount " + std::to_string(count) + " but the picture holds " +
                          std::to_string(picture.ObjectCount()));
  }
  // This limit also keeps the positions used as indexes into seen within its 16 entries; entry 0
  // stays unused.
  if (count > TVrellRoom::kMaxObjects) return Room(room, "more than 15 objects");
  std::array<bool, 16> seen{};
  for (int cell = 1; cell <= TVrellRoom::kMaxObjects; ++cell) {
    const int pos = room.IconMap[static_cast<std::size_t>(cell)];
    if (cell > count) {
      if (pos != TVrellRoom::kEmptyCell) {
        return Room(room, "icon cell " + std::to_string(cell) + " above the count is not empty");
      }
      continue;
    }
    // With count cells, each in 1 to count and none repeated, every position must occur exactly
    // once. For three objects, cells 2, 3, 1 pass, while 2, 2, 1 fail at cell 2.
    if (pos < 1 || pos > count || seen[static_cast<std::size_t>(pos)]) {
      return Room(room, "icon cells do not hold each position once (cell " + std::to_string(cell) +
                            " holds " + std::to_string(pos) + ")");
    }
    seen[static_cast<std::size_t>(pos)] = true;
  }
  const bool current = world.CurrentRoom == &room;
  if (room.SelectedIcon > count) return Room(room, "selected icon beyond the objects");
  // Only the room on show may have a selection; 0 stands for none.
  if (!current && room.SelectedIcon != 0) return Room(room, "a selection while not shown");
  if (room.BgButton < 1 || room.BgButton > 16 || room.Panel < 1 || room.Panel > 4 ||
      room.ColorNo < 1 || room.ColorNo > 8) {
    return Room(room, "background button, panel or colour out of range");
  }
  const int selected = room.SelectedPosition();
  for (int k = 1; k <= count; ++k) {
    const auto* object = picture.Object(k);
    if (object->ItemNo() < 8 || object->ItemNo() > 39) return Room(room, "an object item number");
    // When selected is 0 no k matches it, so every object's flag must be clear.
    if (object->Selected != (k == selected)) {
      return Room(room, "object " + std::to_string(k) + " selected flag does not match");
    }
  }
  // Item numbers up to 7 are backgrounds, and 8 to 39 are objects.
  if (picture.Background() == nullptr || picture.Background()->ItemNo() > 7) {
    return Room(room, "no background");
  }
  if (current) {
    // The button states follow the selection (they change only there).
    if (selected != 0) {
      // State 0 is disabled, 1 is available and 2 means the effect is already applied. A selected
      // object that is mirrored but not halved needs FlopState 2, HalfState 1 and EraserState 1.
      const int flop = picture.IsMirrored(selected) ? 2 : 1;
      const int half = picture.IsHalf(selected) ? 2 : 1;
      if (room.EraserState != 1 || room.FlopState != flop || room.HalfState != half) {
        return Room(room, "eraser, mirror or half state does not match the selected object");
      }
    } else if (room.FlopState != 0 || room.HalfState != 0) {
      return Room(room, "mirror or half enabled without a selection");
    }
    for (const char* id : {"ERASER", "FLOP", "HALF"}) {
      const THitBox* box = room.FindHitBox(id);
      // The first letter is enough to tell the three boxes apart.
      const int state = id[0] == 'E'   ? room.EraserState
                        : id[0] == 'F' ? room.FlopState
                                       : room.HalfState;
      // A box must be disabled exactly when its state is 0. A room without the box passes.
      if (box != nullptr && box->Disabled != (state == 0)) {
        return Room(room, std::string(id) + " box enabled state does not match");
      }
    }
    for (int n = 5; n <= 12; ++n) {
      const THitBox* box = room.FindHitBox(std::to_string(n));
      // The test works both ways: the buttons must be disabled at 15 objects and enabled below
      // that.
      if (box != nullptr && box->Disabled != (count >= TVrellRoom::kMaxObjects)) {
        return Room(room, "object button " + std::to_string(n) + " enabled with a full picture");
      }
    }
  }
  return {};
}

// Compares a W x H area of A at (AX, AY) with B at (BX, BY).
std::string SamePixels(TKP8ImageData& a, TPoint atA, TKP8ImageData& b, TPoint atB, int w, int h,
                       const std::string& what) {
  // Stops at the first difference, row by row. The reported position is relative to the compared
  // area, and the message gives A's value "instead of" B's, so the image under test goes first and
  // the expected one second.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t pa = a.GetPixel({atA.X + x, atA.Y + y});
      const std::uint8_t pb = b.GetPixel({atB.X + x, atB.Y + y});
      if (pa != pb) {
        return what + " differs at (" + std::to_string(x) + ", " + std::to_string(y) +
               "): " + std::to_string(pa) + " instead of " + std::to_string(pb);
      }
    }
  }
  return {};
}

}  // namespace

std::string CheckGame(const TWorld& world) {
  if (world.CurrentRoom == nullptr) return "no current room";
  if (const_cast<TWorld&>(world).RoomStack().Count() > TRoomStack::kMaxDepth) {
    return "room stack deeper than 10";
  }
  int pictureImages = 0;
  for (int n = 1; n <= 4; ++n) {
    if (const TVrellRoom* room = coloring::PictureRoom(world, n)) {
      // One image for each object and one for the background. Four pictures of three objects each
      // make 16, so up to 64 loaded images are accepted.
      pictureImages += room->ObjectCount + 1;
    }
  }
  if (ImageLibrary != nullptr &&
      ImageLibrary->LoadedImages.Count() > pictureImages + kMaxOtherImages) {
    // Lists each image with its reference count, to show which ones are being held.
    std::string names;
    for (const TImageNode* node : ImageLibrary->LoadedImages.Nodes<TImageNode>())
      names += " " + node->Name + "/" + std::to_string(node->RefCount);
    return "images are not given back: " + std::to_string(ImageLibrary->LoadedImages.Count()) +
           " in use:" + names;
  }
  for (int n = 1; n <= 4; ++n) {
    const TVrellRoom* room = coloring::PictureRoom(world, n);
    if (room == nullptr) return "picture room " + std::to_string(n) + " missing";
    std::string problem = CheckRoom(world, *room);
    if (!problem.empty()) return problem;
  }
  return {};
}

// Needs a world it can change, because the visible picture is redrawn into another image for the
// comparison.
std::string CheckRendering(TWorld& world) {
  for (int n = 1; n <= 4; ++n) {
    TVrellRoom* room = coloring::PictureRoom(world, n);
    if (room == nullptr) continue;
    TVrellDrawing& picture = room->Picture();
    const std::string name = room->ID + " ";

    // The chart's pixels keep traces of earlier builds (selection frames,
    // colours met by the fills) by design, so only what it answers is
    // checked: the slots are consistent and every pixel names a charted
    // object or none.
    coloring::TVrellDrawingChart& chart = picture.Chart();
    int used = 0;
    for (int slot = 0; slot < coloring::TVrellDrawingChart::kSlots; ++slot) {
      const int index = chart.ObjectOf[static_cast<std::size_t>(slot)];
      if (index == coloring::TVrellDrawingChart::kNone) continue;
      ++used;
      // The range is tested before the index is used on SlotOf. As SlotOf gives one slot per
      // index, an object listed in two slots fails here, so used counts distinct entries.
      if (index >= coloring::TVrellDrawingChart::kSlots ||
          chart.SlotOf[static_cast<std::size_t>(index)] != slot) {
        return name + "chart slots are inconsistent";
      }
    }
    // The chart holds one entry more than there are objects: three objects need four slots in use.
    if (used != picture.ObjectCount() + 1) return name + "chart does not hold every object";
    for (int y = 0; y < coloring::kPictureHeight; ++y) {
      for (int x = 0; x < coloring::kPictureWidth; ++x) {
        if (chart.ObjectAt({x, y}) > picture.ObjectCount()) {
          return name + "chart names a missing object at (" + std::to_string(x) + ", " +
                 std::to_string(y) + ")";
        }
      }
    }
    std::string problem;

    if (Thumbs[static_cast<std::size_t>(n)] != nullptr) {
      // The compared area of 123 x 73 from (3, 3) leaves a border of three pixels on every side of
      // the 129 x 79 image.
      THotImage fresh(129, 79);
      picture.RenderThumbnail(*fresh.GetImageData(), {2, 2});
      // Inside the frame that marks the chosen thumbnail.
      problem = SamePixels(*Thumbs[static_cast<std::size_t>(n)]->GetImageData(), {3, 3},
                           *fresh.GetImageData(), {3, 3}, 123, 73, name + "thumbnail");
      if (!problem.empty()) return problem;
    }

    // The work surface is compared only with the room on show.
    if (world.CurrentRoom == room && world.WorkSurface != nullptr) {
      THotImage fresh(coloring::kPictureWidth, coloring::kPictureHeight);
      // The target and its position are kept and put back before the comparison, so that neither
      // result leaves the picture drawing into fresh, which is gone at the end of this block.
      TKP8ImageData* target = picture.Target();
      const TPoint at = picture.TargetPos();
      picture.SetTarget(fresh.GetImageData(), {0, 0});
      picture.RedrawAll();
      picture.SetTarget(target, at);
      problem = SamePixels(*world.WorkSurface, TVrellRoom::kPictureAt, *fresh.GetImageData(),
                           {0, 0}, coloring::kPictureWidth, coloring::kPictureHeight,
                           name + "picture on the screen");
      if (!problem.empty()) return problem;
    }
  }
  return {};
}

}  // namespace vrell::soak
