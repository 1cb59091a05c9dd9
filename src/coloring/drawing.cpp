/*
 * Holds a coloring picture, a background with objects stacked over it, and edits, paints, saves
 * and loads it. Edits change an object first and then repaint the affected rectangle through
 * Redraw, which narrows the clip and runs RedrawAll. A chart answers which object lies at a point;
 * edits that alter the stacking or outlines mark it stale, and Chart rebuilds it on demand.
 * Objects are numbered from 1 at the bottom, with 0 for the background where a method accepts it.
 * Nothing is painted while the target is null.
 */
#include "coloring/drawing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/stream_fields.h"
#include "coloring/catalogue.h"
#include "coloring/exceptions.h"

namespace vrell::coloring {

namespace {

constexpr int kThumbnailFactor = 3;
// A third of the 376 x 225 picture, rounded down.
constexpr int kThumbnailWidth = 125;
constexpr int kThumbnailHeight = 75;
// How much of a dragged object stays inside the picture on each axis.
constexpr int kKeepInside = 10;
constexpr TPoint kCascadeStep{5, 3};

// Puts a surface's clip rectangle back on every way out.
class TClipGuard {
 public:
  explicit TClipGuard(TKP8ImageData& surface) : Surface_(surface), Saved_(surface.Clip) {}
  ~TClipGuard() { Surface_.SetClip(Saved_); }
  TClipGuard(const TClipGuard&) = delete;
  TClipGuard& operator=(const TClipGuard&) = delete;
  const TRect& Saved() const { return Saved_; }

 private:
  TKP8ImageData& Surface_;
  TRect Saved_;
};

TRect UnionRect(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// ReadByte would leave the value alone at the end of the stream; here a missing byte counts as
// damage.
std::uint8_t ReadRecordByte(TStream& stream) {
  std::uint8_t value = 0;
  if (stream.Read(&value, 1) != 1) RaiseSavedGameDamaged();
  return value;
}

}  // namespace

TVrellDrawing::TVrellDrawing(const std::string& mapFile)
    : Map_(LoadMap(mapFile)), Chart_(kPictureWidth, kPictureHeight) {}

TVrellDrawing::~TVrellDrawing() {
  ClearBackground();
}

std::unique_ptr<MapRecord> TVrellDrawing::CopyRecord(int itemNo) const {
  return CopyMapRecord(Map_, static_cast<std::uint8_t>(itemNo));
}

TVrellDrawingObject* TVrellDrawing::Object(int k) const {
  // Tested before the cast below, so a large number cannot wrap around to a valid position.
  if (k < 1 || k > ObjectCount()) return nullptr;
  return static_cast<TVrellDrawingObject*>(Objects_.NodeAt(static_cast<std::int16_t>(k)));
}

void TVrellDrawing::SetTarget(TKP8ImageData* surface, TPoint pos) {
  // The pointer is kept for later redraws, so the surface must outlive its use as target or be
  // replaced here first.
  Target_ = surface;
  TargetPos_ = pos;
}

void TVrellDrawing::RedrawAll() {
  if (Target_ == nullptr) return;
  TClipGuard guard(*Target_);
  const TRect picture{TargetPos_.X, TargetPos_.Y, TargetPos_.X + kPictureWidth,
                      TargetPos_.Y + kPictureHeight};
  // Narrows the clip found on entry instead of replacing it, which lets Redraw limit the painting
  // to its own rectangle.
  Target_->SetClip(IntersectRect(guard.Saved(), picture));
  if (Background_) Background_->DrawTo(Target_, TargetPos_);
  // From Head to Tail, so later objects cover earlier ones.
  for (auto* obj : Objects_.Nodes<TVrellDrawingObject>())
    obj->DrawTo(Target_, TargetPos_);
}

void TVrellDrawing::Redraw(const TRect& r) {
  if (Target_ == nullptr) return;
  TClipGuard guard(*Target_);
  // Callers pass picture coordinates; the clip is in surface coordinates.
  Target_->SetClip(RectAddPt(r, TargetPos_));
  RedrawAll();
}

void TVrellDrawing::Clear() {
  // The background stays, and nothing is repainted here.
  Objects_.Clear();
  Cascade_ = {0, 0};
  MarkChartStale();
}

void TVrellDrawing::ClearBackground() {
  Background_.reset();
}

void TVrellDrawing::SetBackground(int bgNo, bool plain) {
  // Checked before the old background goes, so a bad number leaves the
  // picture as it was.
  if (bgNo < 0 || bgNo > kLastBackground) throw SHException("Vrell background range error");
  // Built before the old one goes: a picture left without a background
  // could never be saved again.
  auto background = std::make_unique<TVrellBG>(bgNo, CopyRecord(bgNo), plain);
  Background_ = std::move(background);
  Plain_ = plain;
  MarkChartStale();
  RedrawAll();
}

void TVrellDrawing::AddObject(int itemNo, bool randomColors) {
  if (!IsObjectItem(itemNo)) return;
  THotImage sheet(SheetName(itemNo, false));
  const TRect r = ObjectRect(itemNo);
  const int w = RectWidth(r);
  const int h = RectHeight(r);
  const TPoint centre{(kPictureWidth - w) / 2, (kPictureHeight - h) / 2};
  // Objects placed one after another step down and right from the centre;
  // one that would reach past the picture's edge starts the steps again, so
  // a new object is always where the child can see and drag it.
  TPoint pos = PtAdd(centre, Cascade_);
  // Item 8 measures 93 x 129 and starts at (141, 48). Added repeatedly to a new picture, it goes
  // to (146, 51), (151, 54) and so on; after 16 steps its bottom is at 225, and the next one
  // returns to the centre.
  if (pos.X + w > kPictureWidth || pos.Y + h > kPictureHeight) {
    Cascade_ = {0, 0};
    pos = centre;
  }
  Cascade_ = PtAdd(Cascade_, kCascadeStep);
  auto obj = std::make_unique<TVrellDrawingObject>(*sheet.GetImageData(), r, pos,
                                                   CopyRecord(itemNo), randomColors);
  // An up-to-date chart takes the new object on top; a stale one is built
  // with it when next needed.
  if (!ChartStale_) Chart_.AddObject(*obj);
  // The move empties obj, so the chart has to take the object before this.
  Objects_.AddTail(std::move(obj));
  RedrawAll();
}

void TVrellDrawing::FillAt(TPoint p, std::uint8_t color) {
  const int o = Chart().ObjectAt(p);
  // A negative number means there is nothing to fill at the point.
  if (o < 0) return;
  TVrellDrawingObject* obj = o == 0 ? Background_.get() : Object(o);
  if (obj == nullptr) return;
  Redraw(obj->FillAt(p, color));
  Cascade_ = {0, 0};
}

void TVrellDrawing::MoveObject(TPoint p, int k, bool final) {
  TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return;
  // While the drag lasts, the chart keeps the object where it was.
  if (!final) Chart();
  const TRect old = obj->Bounds();
  const int w = RectWidth(old);
  const int h = RectHeight(old);
  // A 93-wide object may go from x = -83, with its last 10 columns showing, to x = 366, with its
  // first 10 showing.
  int x = std::max(p.X, kKeepInside - w);
  int y = std::max(p.Y, kKeepInside - h);
  x = std::min(x, kPictureWidth - kKeepInside);
  y = std::min(y, kPictureHeight - kKeepInside);
  obj->SetPosition({x, y});
  const TRect now = obj->Bounds();
  // Overlapping positions are repainted in one pass. Separate ones get a pass each, which spares
  // the area between them.
  if (!IsRectEmpty(IntersectRect(old, now))) {
    Redraw(UnionRect(old, now));
  } else {
    Redraw(now);
    Redraw(old);
  }
  if (final) MarkChartStale();
  Cascade_ = {0, 0};
}

void TVrellDrawing::ResetColors(int k) {
  TVrellDrawingObject* obj = k == 0 ? Background_.get() : Object(k);
  if (obj == nullptr) return;
  const std::uint8_t blank = k == 0 ? kBackgroundBlank : kObjectBlank;
  const MapRecord& map = obj->Map();
  // Regions count from 1. Seeds are relative to the object, so its position is added, and one
  // repaint follows after the last fill.
  for (int r = 1; r <= map.RegionCount(); ++r) {
    obj->FillAt(PtAdd(map.Seed(r), obj->Position()), blank);
  }
  Redraw(obj->Bounds());
}

void TVrellDrawing::ToggleMirror(int k) {
  TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return;
  obj->SetMirrored(!obj->Mirrored());
  Redraw(obj->Bounds());
  MarkChartStale();
}

void TVrellDrawing::SetHalf(int k, bool force) {
  TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return;
  const int itemNo = obj->ItemNo();
  // With force the result is half size whatever it was before; without it the size is toggled.
  const bool newHalf = !obj->Half() || force;
  THotImage sheet(SheetName(itemNo, newHalf));
  TRect r = ObjectRect(itemNo);
  if (newHalf) r = HalfRect(r);
  const TRect old = obj->Bounds();
  TPoint pos{old.Left, old.Top};
  // A toggle keeps the centre in place: 93 x 129 at (100, 40) becomes 46 x 65 at (123, 72), and
  // toggling again leads back to (100, 40). With force the top left corner stays, because a loaded
  // position already belongs to the half-size object.
  if (!force) {
    pos.X = old.Left + (RectWidth(old) - RectWidth(r)) / 2;
    pos.Y = old.Top + (RectHeight(old) - RectHeight(r)) / 2;
  }
  obj->Rebuild(*sheet.GetImageData(), r, newHalf, CopyRecord(itemNo), pos);
  // The larger of the two rectangles is repainted, so shrinking also clears what the full-size
  // object covered.
  Redraw(newHalf ? old : obj->Bounds());
  MarkChartStale();
}

void TVrellDrawing::BringToFront(int k) {
  TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return;
  // Ownership passes straight from Remove to AddTail, so obj stays valid. Its number becomes
  // ObjectCount(), and the objects that were above it move down by one.
  Objects_.AddTail(Objects_.Remove(obj));
  Redraw(obj->Bounds());
  MarkChartStale();
}

void TVrellDrawing::DeleteObject(int k) {
  TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return;
  // Unlinked first, so the repaint leaves the object out, but kept alive until its bounds have
  // been used.
  std::unique_ptr<TZefNode> gone = Objects_.Remove(obj);
  Redraw(obj->Bounds());
  gone.reset();
  MarkChartStale();
  Cascade_ = {0, 0};
}

void TVrellDrawing::SetSelected(int k, bool selected) {
  TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return;
  obj->Selected = selected;
  Redraw(obj->Bounds());
}

std::optional<std::uint8_t> TVrellDrawing::ItemNoOf(int k) const {
  const TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr) return std::nullopt;
  return obj->ItemNo();
}

bool TVrellDrawing::IsMirrored(int k) const {
  const TVrellDrawingObject* obj = Object(k);
  return obj != nullptr && obj->Mirrored();
}

bool TVrellDrawing::IsHalf(int k) const {
  const TVrellDrawingObject* obj = Object(k);
  return obj != nullptr && obj->Half();
}

std::optional<TPoint> TVrellDrawing::PointInObject(TPoint p, int k) const {
  const TVrellDrawingObject* obj = Object(k);
  if (obj == nullptr || !PtInRect(obj->Bounds(), p)) return std::nullopt;
  // Relative to the object's position, for a point anywhere in its bounding rectangle, even one
  // the object does not paint.
  return PtSub(p, obj->Position());
}

TVrellDrawingChart& TVrellDrawing::Chart() {
  if (ChartStale_) {
    Chart_.Reset();
    // Added in painting order, background first, so the chart agrees with what is seen on top.
    if (Background_) Chart_.AddObject(*Background_);
    for (auto* obj : Objects_.Nodes<TVrellDrawingObject>())
      Chart_.AddObject(*obj);
    ChartStale_ = false;
  }
  return Chart_;
}

void TVrellDrawing::RenderThumbnail(TKP8ImageData& surface, TPoint at) {
  THotImage big(kPictureWidth, kPictureHeight);
  THotImage small(kThumbnailWidth, kThumbnailHeight);
  // Puts the caller's target back even when drawing throws. Declared after the two images, it is
  // destroyed before them, so the target does not point to a freed surface.
  struct TTargetGuard {
    TVrellDrawing& Picture;
    TKP8ImageData* Target;
    TPoint Pos;
    ~TTargetGuard() { Picture.SetTarget(Target, Pos); }
  } restore{*this, Target_, TargetPos_};
  SetTarget(big.GetImageData(), {0, 0});
  RedrawAll();
  small.GetImageData()->ShrinkFrom(*big.GetImageData(), kThumbnailFactor);
  surface.Blit(at, *small.GetImageData(), small.GetImageData()->GetBounds());
}

void TVrellDrawing::SaveToStream(TStream& stream) const {
  // Checked before the first byte is written, so a refused save adds nothing to the stream.
  if (!Background_) throw SHException("Vrell picture has no background");
  WriteByte(stream, Background_->ItemNo());
  WriteByte(stream, Plain_);
  Background_->SaveToStream(stream);
  // LoadFromStream reads in this same order: background number, plain flag, background record,
  // object count, then number and record for each object. A change here needs the same change
  // there.
  WriteByte(stream, static_cast<std::uint8_t>(ObjectCount()));
  for (auto* obj : Objects_.Nodes<TVrellDrawingObject>()) {
    WriteByte(stream, obj->ItemNo());
    obj->SaveToStream(stream);
  }
}

void TVrellDrawing::LoadFromStream(TStream& stream) {
  // Stops SetBackground, AddObject and SetHalf from painting a half-loaded picture. The target is
  // not put back, so the caller has to set it again before anything shows.
  SetTarget(nullptr, TargetPos_);
  // The old objects are gone from here on, so damage found later leaves a partly loaded picture,
  // not the previous one.
  Objects_.Clear();
  Cascade_ = {0, 0};
  const std::uint8_t bgNo = ReadRecordByte(stream);
  const bool plain = ReadRecordByte(stream) != 0;
  // A number out of range would pick no background, or read the record
  // into the wrong kind of object: the file is damaged.
  if (bgNo > kLastBackground) RaiseSavedGameDamaged();
  SetBackground(bgNo, plain);
  Background_->LoadFromStream(stream);
  const int count = ReadRecordByte(stream);
  if (count > kMaxObjects) RaiseSavedGameDamaged();
  for (int k = 1; k <= count; ++k) {
    const std::uint8_t itemNo = ReadRecordByte(stream);
    if (!IsObjectItem(itemNo)) RaiseSavedGameDamaged();
    AddObject(itemNo, false);
    // The list was emptied above and AddObject appends, so the new object is number k.
    Object(k)->LoadFromStream(stream);
    // AddObject built it from the full-size sheet; a record marked half needs the half-size image.
    // Force is needed because the flag is already set and a toggle would turn it off.
    if (Object(k)->Half()) SetHalf(k, true);
  }
  MarkChartStale();
  // The next object the child adds lands in the centre, as in a new picture.
  Cascade_ = {0, 0};
}

}  // namespace vrell::coloring
