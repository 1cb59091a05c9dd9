/*
 * Takes snapshots of a drawing and puts the drawing back to one of them with as little rebuilding
 * as it can. CaptureState shares pixel blocks with a reference state wherever the pixels are the
 * same, and the comparisons depend on it, since they compare block pointers and not pixels.
 * RestoreState first tries RestoreColors, which recolours the objects in place, and otherwise
 * refills the object list, reusing what fits. Both hand back a state with the current serials and
 * pixel versions, to serve as the live state next time.
 */
#include "coloring/picture_state.h"

#include <algorithm>
#include <utility>

#include "coloring/drawing.h"
#include "image/hot_image.h"
#include "image/image_data.h"

namespace vrell::coloring {

// Whether both have a background is settled first, so that both may be read after it. Cascade is
// not compared: a difference in it alone does not count as another look.
bool TPictureState::SameLook(const TPictureState& other) const {
  if (Plain != other.Plain || Background.has_value() != other.Background.has_value()) return false;
  if (Background && !Background->SameLook(*other.Background)) return false;
  if (Objects.size() != other.Objects.size()) return false;
  for (std::size_t k = 0; k < Objects.size(); ++k) {
    if (!Objects[k].SameLook(other.Objects[k])) return false;
  }
  return true;
}

namespace {

// The pixels of Obj as a block, shared with Reference where Reference holds
// this object's pixels: known unchanged by its version, or found equal.
TPixelBlockPtr PixelsOf(TVrellDrawingObject& obj, const TPictureState* reference) {
  // The object is looked up by serial, not by its place in the stack, so a restacked object still
  // finds its pixels. Without a reference or a match the pixels are simply packed anew.
  if (reference != nullptr) {
    const TObjectState* same = nullptr;
    if (reference->Background && reference->Background->Serial == obj.Serial()) {
      same = &*reference->Background;
    }
    for (const TObjectState& o : reference->Objects) {
      if (o.Serial == obj.Serial()) same = &o;
    }
    if (same != nullptr) {
      // An equal version answers the question without packing anything.
      if (same->PixelVersion == obj.PixelVersion()) return same->Pixels;
      // A fill with the colour a region has already changes nothing.
      TPixelBlockPtr packed = TPixelBlock::Pack(obj.Surface());
      // Returning the old block for equal pixels matters beyond memory: SameLook compares the
      // pointers, so a second block with the same content would count as a change.
      return packed->SameAs(*same->Pixels) ? same->Pixels : packed;
    }
  }
  return TPixelBlock::Pack(obj.Surface());
}

TObjectState StateOf(TVrellDrawingObject& obj, const TPictureState* reference) {
  TObjectState state;
  state.Pixels = PixelsOf(obj, reference);
  state.Map = obj.Map().Bytes();
  state.Position = obj.Position();
  state.Mirrored = obj.Mirrored();
  state.Half = obj.Half();
  state.Selected = obj.Selected;
  state.Serial = obj.Serial();
  state.PixelVersion = obj.PixelVersion();
  return state;
}

std::unique_ptr<THotImage> ImageOf(const TPixelBlock& pixels) {
  auto image = std::make_unique<THotImage>(pixels.Width, pixels.Height);
  pixels.Unpack(*image->GetImageData());
  return image;
}

// The smallest rectangle holding A and B, either of which may be empty.
TRect Covering(const TRect& a, const TRect& b) {
  // An empty rectangle must not enter the minimum below: {0, 0, 0, 0} with {40, 30, 90, 80} would
  // stretch to the top left corner and cause needless drawing.
  if (IsRectEmpty(a)) return b;
  if (IsRectEmpty(b)) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// Whether two map records differ in their region colours at most.
bool SameRegions(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return false;
  MapRecord left(a);
  MapRecord right(b);
  if (left.RegionCount() != right.RegionCount()) return false;
  // Setting each colour to 0 in both copies leaves only the other bytes to compare. Records that
  // differ just in region 2, say colour 3 against 7, come out equal.
  for (int r = 1; r <= left.RegionCount(); ++r) {
    left.SetColor(r, 0);
    right.SetColor(r, 0);
  }
  return left.Bytes() == right.Bytes();
}

// Whether Obj, last seen as Live, becomes Wanted by its colours alone.
bool OnlyColorsDiffer(const TVrellDrawingObject& obj, const TObjectState& live,
                      const TObjectState& wanted) {
  // The first terms make sure that Live still describes Obj; only then does comparing Wanted with
  // Live say something about Obj. The serial of Wanted is not tested, because the object may have
  // been made again since that state was taken.
  return live.Serial == obj.Serial() && live.PixelVersion == obj.PixelVersion() &&
         wanted.Position == obj.Position() && live.Position == obj.Position() &&
         wanted.Mirrored == live.Mirrored && wanted.Half == live.Half &&
         wanted.Selected == obj.Selected && wanted.Pixels->Width == live.Pixels->Width &&
         wanted.Pixels->Height == live.Pixels->Height && SameRegions(wanted.Map, live.Map);
}

// Whether Live, the state Obj was last seen in, shows what Wanted shows, so
// that Obj can stand for it.
bool CanStandFor(const TObjectState& live, const TVrellDrawingObject& obj,
                 const TObjectState& wanted) {
  // Position and Selected are left out because RestoreState sets both on an object it reuses.
  return live.Serial == obj.Serial() && live.PixelVersion == obj.PixelVersion() &&
         live.Pixels == wanted.Pixels && live.Map == wanted.Map &&
         live.Mirrored == wanted.Mirrored && live.Half == wanted.Half;
}

}  // namespace

// Passing the previous state as reference keeps unchanged objects on their old blocks; a null
// reference packs each object anew.
TPictureState TVrellDrawing::CaptureState(const TPictureState* reference) {
  TPictureState state;
  state.Plain = Plain_;
  state.Cascade = Cascade_;
  if (Background_) state.Background = StateOf(*Background_, reference);
  state.Objects.reserve(static_cast<std::size_t>(ObjectCount()));
  for (auto* obj : Objects_.Nodes<TVrellDrawingObject>())
    state.Objects.push_back(StateOf(*obj, reference));
  return state;
}

bool TVrellDrawing::RestoreColors(const TPictureState& wanted, const TPictureState& live,
                                  TPictureState& now) {
  // All tests come before the first change, so a false result leaves the drawing and now untouched
  // and RestoreState can take the longer way. Equal object counts also allow the lists to be
  // walked by one index below.
  if (wanted.Plain != Plain_ || live.Plain != Plain_ || !(wanted.Cascade == Cascade_) ||
      wanted.Background.has_value() != (Background_ != nullptr) ||
      live.Background.has_value() != (Background_ != nullptr) ||
      wanted.Objects.size() != static_cast<std::size_t>(ObjectCount()) ||
      live.Objects.size() != wanted.Objects.size()) {
    return false;
  }
  std::vector<TVrellDrawingObject*> objects;
  objects.reserve(wanted.Objects.size());
  for (auto* obj : Objects_.Nodes<TVrellDrawingObject>())
    objects.push_back(obj);
  if (Background_ && !OnlyColorsDiffer(*Background_, *live.Background, *wanted.Background)) {
    return false;
  }
  for (std::size_t k = 0; k < objects.size(); ++k) {
    if (!OnlyColorsDiffer(*objects[k], live.Objects[k], wanted.Objects[k])) return false;
  }

  // The copy brings the serials and versions of the time Wanted was taken; restore replaces them
  // with those the live objects have now.
  now = wanted;
  TRect changed{};
  const auto restore = [&](TVrellDrawingObject& obj, const TObjectState& was,
                           const TObjectState& to, TObjectState& state) {
    // An object whose block and record are already right is skipped and adds nothing to the area
    // to redraw.
    if (to.Pixels != was.Pixels || to.Map != was.Map) {
      const TRect r = obj.RestoreColors(*to.Pixels, std::make_unique<MapRecord>(to.Map));
      changed = Covering(changed, r);
    }
    state.Serial = obj.Serial();
    state.PixelVersion = obj.PixelVersion();
  };
  if (Background_) restore(*Background_, *live.Background, *wanted.Background, *now.Background);
  for (std::size_t k = 0; k < objects.size(); ++k)
    restore(*objects[k], live.Objects[k], wanted.Objects[k], now.Objects[k]);
  // A fill leaves the chart as it is, and so does taking colours back; only
  // the pixels that changed need drawing.
  if (!IsRectEmpty(changed)) Redraw(changed);
  return true;
}

// Without a live state nothing is known about the present objects, so the background and each
// object are made from the packed data.
TPictureState TVrellDrawing::RestoreState(const TPictureState& wanted, const TPictureState* live) {
  if (live != nullptr) {
    TPictureState now;
    if (RestoreColors(wanted, *live, now)) return now;
  }
  // Objects whose pixels and regions are already right are moved, not made
  // again: an undone fill rebuilds one object, an undone drag none.
  std::vector<std::unique_ptr<TVrellDrawingObject>> pool;
  // The list is emptied into the pool, which owns the objects until they are claimed; those left
  // over are destroyed on return.
  while (!Objects_.IsEmpty()) {
    pool.emplace_back(static_cast<TVrellDrawingObject*>(Objects_.RemoveHead().release()));
  }
  const auto liveStateOf = [live](const TVrellDrawingObject& obj) -> const TObjectState* {
    if (live == nullptr) return nullptr;
    for (const TObjectState& o : live->Objects) {
      if (o.Serial == obj.Serial()) return &o;
    }
    return nullptr;
  };

  TPictureState now;
  now.Plain = wanted.Plain;
  now.Cascade = wanted.Cascade;
  if (wanted.Background) {
    const TObjectState& bg = *wanted.Background;
    // The background is kept under the same test as the objects, and is not part of the pool.
    const bool keep = Background_ && live != nullptr && live->Background &&
                      CanStandFor(*live->Background, *Background_, bg);
    if (!keep) {
      Background_ =
          std::make_unique<TVrellBG>(ImageOf(*bg.Pixels), std::make_unique<MapRecord>(bg.Map));
    }
    now.Background = bg;
    now.Background->Serial = Background_->Serial();
    now.Background->PixelVersion = Background_->PixelVersion();
  } else {
    Background_.reset();
  }
  // Objects are stored bottom to top and added at the tail, which rebuilds the stacking order
  // whichever of them are reused.
  for (const TObjectState& o : wanted.Objects) {
    std::unique_ptr<TVrellDrawingObject> obj;
    // A claimed entry is left null by the move and skipped from then on, so one object cannot
    // stand for two wanted ones.
    for (auto& candidate : pool) {
      const TObjectState* seen = candidate ? liveStateOf(*candidate) : nullptr;
      if (seen != nullptr && CanStandFor(*seen, *candidate, o)) {
        obj = std::move(candidate);
        break;
      }
    }
    if (obj) {
      obj->SetPosition(o.Position);
    } else {
      obj = std::make_unique<TVrellDrawingObject>(
          ImageOf(*o.Pixels), std::make_unique<MapRecord>(o.Map), o.Position, o.Mirrored, o.Half);
    }
    obj->Selected = o.Selected;
    TObjectState& state = now.Objects.emplace_back(o);
    // A rebuilt object has its own serial, so the numbers are read from the object and not kept
    // from the wanted state.
    state.Serial = obj->Serial();
    state.PixelVersion = obj->PixelVersion();
    Objects_.AddTail(std::move(obj));
  }
  Plain_ = wanted.Plain;
  Cascade_ = wanted.Cascade;
  // Here objects may have moved, come or gone, unlike in RestoreColors, so the chart is marked
  // stale before everything is redrawn.
  MarkChartStale();
  RedrawAll();
  return now;
}

}  // namespace vrell::coloring
