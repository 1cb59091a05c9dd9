// Play without a mouse in a picture room: the focus groups (the picture's
// areas, the paint box, the panel, the placed objects, the controls) and the
// keys that move and drop a selected object.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "coloring/catalogue.h"
#include "coloring/vrell_room.h"
#include "coloring/vrell_room_layout.h"
#include "image/image_data.h"

namespace vrell::coloring {

namespace {

constexpr int kMoveStep = 4;
constexpr int kFineMoveStep = 1;

// The name table's item of a picture item: "bg1" to "bg8", "obj08" to "obj39".
std::string ItemName(int itemNo) {
  if (itemNo <= kLastBackground) return "bg" + std::to_string(itemNo + 1);
  return (itemNo < 10 ? "obj0" : "obj") + std::to_string(itemNo);
}

// The areas of one picture item as a fill at their seeds would find them:
// each seed's 4-connected run of its colour on the item's own pixels. A
// seed inside an earlier seed's area adds nothing.
class TAreaFinder {
 public:
  explicit TAreaFinder(TKP8ImageData& surface)
      : Width_(surface.Width),
        Height_(surface.Height),
        Pixels_(PixelsOf(surface)),
        Owner_(Pixels_.size(), 0) {}

  // The rectangle of the area at Seed (the item's coordinates); empty when
  // the seed lies outside or in an area found before.
  TRect Find(TPoint seed, int number) {
    if (seed.X < 0 || seed.Y < 0 || seed.X >= Width_ || seed.Y >= Height_) return {};
    if (Owner_[Index(seed)] != 0) return {};
    const std::uint8_t color = Pixels_[Index(seed)];
    TRect bounds{seed.X, seed.Y, seed.X + 1, seed.Y + 1};
    std::deque<TPoint> work{seed};
    Owner_[Index(seed)] = number;
    while (!work.empty()) {
      const TPoint p = work.front();
      work.pop_front();
      bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y),
                std::max(bounds.Right, p.X + 1), std::max(bounds.Bottom, p.Y + 1)};
      for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
        const TPoint q = PtAdd(p, step);
        if (q.X < 0 || q.Y < 0 || q.X >= Width_ || q.Y >= Height_) continue;
        const std::size_t i = Index(q);
        if (Owner_[i] != 0 || Pixels_[i] != color) continue;
        Owner_[i] = number;
        work.push_back(q);
      }
    }
    return bounds;
  }

 private:
  std::size_t Index(TPoint p) const {
    return static_cast<std::size_t>(p.Y) * static_cast<std::size_t>(Width_) +
           static_cast<std::size_t>(p.X);
  }

  int Width_;
  int Height_;
  std::vector<std::uint8_t> Pixels_;
  std::vector<int> Owner_;
};

}  // namespace

std::vector<TFocusItem> TVrellRoom::FocusAreas() const {
  std::vector<TFocusItem> areas;
  TVrellDrawing& picture = *Picture_;
  TVrellDrawingChart& chart = picture.Chart();
  const TRect whole{0, 0, kPictureWidth, kPictureHeight};
  for (int k = 0; k <= picture.ObjectCount(); ++k) {
    TVrellDrawingObject* obj =
        k == 0 ? static_cast<TVrellDrawingObject*>(picture.Background()) : picture.Object(k);
    if (obj == nullptr) continue;
    TAreaFinder finder(obj->Surface());
    const MapRecord& map = obj->Map();
    for (int r = 1; r <= map.RegionCount(); ++r) {
      const TPoint seed = map.Seed(r);
      const TPoint at = PtAdd(seed, obj->Position());
      // Only an area the child can see is offered: its seed shows.
      if (!PtInRect(whole, at) || chart.ObjectAt(at) != k) continue;
      const TRect bounds = finder.Find(seed, r);
      if (IsRectEmpty(bounds)) continue;
      TFocusItem item;
      item.Target = TFocusTarget::ViewArea;
      item.Name = ItemName(obj->ItemNo());
      item.Part = r;
      item.Rect = RectAddPt(IntersectRect(RectAddPt(bounds, obj->Position()), whole), kPictureAt);
      item.At = PtAdd(at, kPictureAt);
      areas.push_back(std::move(item));
    }
  }
  return areas;
}

void TVrellRoom::AddFocusGroups(std::vector<TFocusGroup>& groups) const {
  const auto add = [this](TFocusGroup& group, const std::string& id, std::string name) {
    const THitBox* box = FindHitBox(id);
    if (box != nullptr && !box->Disabled)
      group.Items.push_back(BoxFocusItem(*box, std::move(name)));
  };
  TFocusGroup picture{"picture", FocusAreas(), true};
  groups.push_back(std::move(picture));

  TFocusGroup paint{"paint", {}, false};
  for (int c = 1; c <= 8; ++c)
    add(paint, std::to_string(c) + "C", (Bank ? "bright" : "soft") + std::to_string(c));
  add(paint, "BANK", "bank");
  groups.push_back(std::move(paint));

  TFocusGroup panel{"panel", {}, false};
  for (int n = 1; n <= 4; ++n) {
    const int bg = (Panel - 1) * 2 + (n + 1) / 2 - 1;
    add(panel, std::to_string(n), ItemName(bg) + (n % 2 == 1 ? "" : "_colours"));
  }
  for (int n = 5; n <= 12; ++n)
    add(panel, std::to_string(n), ItemName(Panel * 8 + n - 5));
  add(panel, "LEFT", "panel_back");
  add(panel, "RIGHT", "panel_next");
  groups.push_back(std::move(panel));

  // The icon row: a press on an object's icon selects it again.
  TFocusGroup objects{"objects", {}, false};
  if (const THitBox* icons = FindHitBox("ICONS"); icons != nullptr && !icons->Disabled) {
    for (int k = 1; k <= ObjectCount; ++k) {
      const auto itemNo = Picture_->ItemNoOf(IconMap[static_cast<std::size_t>(k)]);
      if (!itemNo) continue;
      TFocusItem item;
      item.Target = TFocusTarget::ViewBox;
      item.Name = ItemName(*itemNo);
      const TPoint corner{icons->Rect.Left + kIconSize * (k - 1), icons->Rect.Top};
      item.Rect = {corner.X, corner.Y, corner.X + kIconSize, corner.Y + kIconSize};
      item.At = PtAdd(corner, {kIconSize / 2, kIconSize / 2});
      objects.Items.push_back(std::move(item));
    }
  }
  groups.push_back(std::move(objects));

  TFocusGroup controls{"controls", {}, false};
  add(controls, "FLOP", "mirror");
  add(controls, "HALF", "half");
  add(controls, "ERASER", "eraser");
  add(controls, "GAMES", "games");
  groups.push_back(std::move(controls));
}

TRect TVrellRoom::SelectionRect() const {
  const TVrellDrawingObject* obj = Picture_->Object(SelectedPosition());
  if (obj == nullptr) return {};
  const TRect whole{0, 0, kPictureWidth, kPictureHeight};
  return RectAddPt(IntersectRect(obj->Bounds(), whole), kPictureAt);
}

bool TVrellRoom::FocusKeyDown(const TKeyStroke& key) {
  const int pos = SelectedPosition();
  const TVrellDrawingObject* obj = Picture_->Object(pos);
  if (obj == nullptr) return false;
  if (key.Named == TNamedKey::Enter || key.Named == TNamedKey::Escape) {
    TStepScope step(*this);
    SelectIcon(0);
    RefreshThumbnail();
    step.Commit();
    return true;
  }
  const int by = (key.Shift & kShiftStateCtrl) != 0 ? kFineMoveStep : kMoveStep;
  TPoint delta;
  switch (key.Named) {
    case TNamedKey::Left:
      delta = {-by, 0};
      break;
    case TNamedKey::Right:
      delta = {by, 0};
      break;
    case TNamedKey::Up:
      delta = {0, -by};
      break;
    case TNamedKey::Down:
      delta = {0, by};
      break;
    default:
      return false;
  }
  TStepScope step(*this);
  Picture_->MoveObject(PtAdd(obj->Position(), delta), pos, true);
  RefreshThumbnail();
  step.Commit();
  return true;
}

}  // namespace vrell::coloring
