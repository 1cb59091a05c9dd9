#include "coloring/picture_state.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "coloring/drawing.h"
#include "image/hot_image.h"
#include "image/image_data.h"

namespace vrell::coloring {

namespace {

constexpr std::size_t kLongestRun = 255;

}  // namespace

std::shared_ptr<const TPixelBlock> TPixelBlock::Pack(TKP8ImageData& surface) {
  auto block = std::make_shared<TPixelBlock>();
  block->Width = surface.Width;
  block->Height = surface.Height;
  block->Transparent = surface.Transparent;
  block->TransparentIndex = surface.TransparentIndex;
  std::vector<std::uint8_t>& data = block->Data;
  // Line art packs to a few runs per row; reserving for that keeps most
  // packs to one allocation.
  data.reserve(static_cast<std::size_t>(surface.Height) * 16);
  for (std::int32_t y = 0; y < surface.Height; ++y) {
    const std::uint8_t* p = surface.Row(y);
    const std::uint8_t* const end = p + surface.Width;
    while (p < end) {
      const std::uint8_t color = *p;
      const std::uint8_t* const limit = p + std::min<std::size_t>(kLongestRun, end - p);
      const std::uint8_t* q = p + 1;
      while (q < limit && *q == color)
        ++q;
      data.push_back(color);
      data.push_back(static_cast<std::uint8_t>(q - p));
      p = q;
    }
  }
  data.shrink_to_fit();
  return block;
}

bool TPixelBlock::Matches(TKP8ImageData& surface) const {
  if (surface.Width != Width || surface.Height != Height || surface.Transparent != Transparent ||
      surface.TransparentIndex != TransparentIndex) {
    return false;
  }
  std::size_t i = 0;
  for (std::int32_t y = 0; y < Height; ++y) {
    const std::uint8_t* p = surface.Row(y);
    const std::uint8_t* const end = p + Width;
    while (p < end) {
      if (i + 2 > Data.size()) return false;
      const std::uint8_t color = Data[i];
      const std::size_t length = Data[i + 1];
      i += 2;
      if (length > static_cast<std::size_t>(end - p) || p[0] != color) return false;
      // Every pixel of the run equals its neighbour, and the first is Color.
      if (length > 1 && std::memcmp(p, p + 1, length - 1) != 0) return false;
      p += length;
    }
  }
  return i == Data.size();
}

void TPixelBlock::Unpack(TKP8ImageData& surface) const {
  std::size_t i = 0;
  for (std::int32_t y = 0; y < Height; ++y) {
    std::uint8_t* p = surface.Row(y);
    std::uint8_t* const end = p + Width;
    while (p < end && i + 2 <= Data.size()) {
      const std::size_t length = std::min<std::size_t>(Data[i + 1], end - p);
      std::memset(p, Data[i], length);
      p += length;
      i += 2;
    }
  }
  surface.SetTransparency(TransparentIndex, Transparent);
}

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
  if (reference != nullptr) {
    const TObjectState* same = nullptr;
    if (reference->Background && reference->Background->Serial == obj.Serial()) {
      same = &*reference->Background;
    }
    for (const TObjectState& o : reference->Objects) {
      if (o.Serial == obj.Serial()) same = &o;
    }
    if (same != nullptr) {
      if (same->PixelVersion == obj.PixelVersion()) return same->Pixels;
      // A fill with the colour a region has already changes nothing.
      if (same->Pixels->Matches(obj.Surface())) return same->Pixels;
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

// Whether Live, the state Obj was last seen in, shows what Wanted shows, so
// that Obj can stand for it.
bool CanStandFor(const TObjectState& live, const TVrellDrawingObject& obj,
                 const TObjectState& wanted) {
  return live.Serial == obj.Serial() && live.PixelVersion == obj.PixelVersion() &&
         live.Pixels == wanted.Pixels && live.Map == wanted.Map &&
         live.Mirrored == wanted.Mirrored && live.Half == wanted.Half;
}

}  // namespace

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

TPictureState TVrellDrawing::RestoreState(const TPictureState& wanted, const TPictureState* live) {
  // Objects whose pixels and regions are already right are moved, not made
  // again: an undone fill rebuilds one object, an undone drag none.
  std::vector<std::unique_ptr<TVrellDrawingObject>> pool;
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
  for (const TObjectState& o : wanted.Objects) {
    std::unique_ptr<TVrellDrawingObject> obj;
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
    state.Serial = obj->Serial();
    state.PixelVersion = obj->PixelVersion();
    Objects_.AddTail(std::move(obj));
  }
  Plain_ = wanted.Plain;
  Cascade_ = wanted.Cascade;
  RebuildChart();
  RedrawAll();
  return now;
}

}  // namespace vrell::coloring
