/*
 * Holds an object's pixels and its region record side by side and changes them together, so that
 * the recorded colours keep matching the image. The image is cut from a sheet or handed in ready
 * made; colours are then poured in by flood fills from the record's seeds, and mirroring or
 * halving moves the seeds along with the pixels. Methods here that alter pixels also raise
 * PixelVersion_, so a change shows without comparing images. Saving writes placement, flags and
 * colours but no pixels, so loading pours the colours into artwork that is already there.
 */
#include "coloring/drawing_object.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/messages.h"
#include "base/stream_fields.h"
#include "coloring/catalogue.h"
#include "coloring/exceptions.h"
#include "image/pixel_block.h"

namespace vrell::coloring {

namespace {

// Placing, dragging and halving keep an object within a few hundred pixels
// of the picture. A saved position farther out than this is damage, and the
// bound keeps every sum of a position with a size or an offset far from the
// integer limits.
constexpr std::int32_t kFarthestSavedPosition = 1 << 16;

// Puts a surface's transparency back on every way out.
class TTransparencyGuard {
 public:
  explicit TTransparencyGuard(TKP8ImageData& surface)
      : Surface_(surface), Index_(surface.TransparentIndex), On_(surface.Transparent) {}
  ~TTransparencyGuard() { Surface_.SetTransparency(Index_, On_); }
  TTransparencyGuard(const TTransparencyGuard&) = delete;
  TTransparencyGuard& operator=(const TTransparencyGuard&) = delete;

 private:
  TKP8ImageData& Surface_;
  std::uint8_t Index_;
  bool On_;
};

bool Inside(TKP8ImageData& surface, TPoint p) {
  return PtInRect(surface.GetBounds(), p);
}

}  // namespace

// An engine error, so that the world reports it like the other damage it
// finds in a saved game instead of letting it end the program's start-up.
void RaiseSavedGameDamaged() {
  throw StdException(LoadResString(kMsgSavedGameDamaged));
}

TVrellDrawingObject::TVrellDrawingObject(TKP8ImageData& sheet, const TRect& srcRect, TPoint pos,
                                         std::unique_ptr<MapRecord> map, bool randomColors)
    : Map_(std::move(map)) {
  ClassID = kClassID;
  CutFrom(sheet, srcRect);
  // Bounds come from the image's size, so this has to follow CutFrom.
  SetPosition(pos);
  if (randomColors) {
    for (int r = 1; r <= Map_->RegionCount(); ++r) {
      Map_->SetColor(r, RandomColor());
      FillSeed(Map_->Seed(r), Map_->Color(r));
    }
  }
}

TVrellDrawingObject::TVrellDrawingObject(std::unique_ptr<THotImage> image,
                                         std::unique_ptr<MapRecord> map)
    : Map_(std::move(map)), Image_(std::move(image)) {
  ClassID = kClassID;
  SetPosition({0, 0});
}

TVrellDrawingObject::TVrellDrawingObject(std::unique_ptr<THotImage> image,
                                         std::unique_ptr<MapRecord> map, TPoint pos, bool mirrored,
                                         bool half)
    : Map_(std::move(map)), Mirrored_(mirrored), Half_(half), Image_(std::move(image)) {
  ClassID = kClassID;
  SetPosition(pos);
}

TVrellDrawingObject::~TVrellDrawingObject() = default;

// Replaces the image but leaves Position_ and Bounds_ alone, so callers follow it with
// SetPosition. The new image gets its see-through index only after the copy is complete.
void TVrellDrawingObject::CutFrom(TKP8ImageData& sheet, const TRect& srcRect) {
  auto image = std::make_unique<THotImage>(static_cast<std::uint16_t>(RectWidth(srcRect)),
                                           static_cast<std::uint16_t>(RectHeight(srcRect)));
  TKP8ImageData& surface = *image->GetImageData();
  {
    // The cut must carry every pixel of the artwork, see-through ones
    // included, whatever transparency the sheet was stored with.
    TTransparencyGuard guard(sheet);
    sheet.SetTransparency(sheet.TransparentIndex, false);
    surface.Blit({0, 0}, sheet, srcRect);
  }
  surface.SetTransparency(kSeeThrough, true);
  Image_ = std::move(image);
  ++PixelVersion_;
}

void TVrellDrawingObject::SetPosition(TPoint pos) {
  Position_ = pos;
  TKP8ImageData& surface = Surface();
  // Right and bottom are exclusive: a 40 x 30 image at (10, 20) gets the bounds (10, 20, 50, 50).
  Bounds_ = {pos.X, pos.Y, pos.X + surface.Width, pos.Y + surface.Height};
}

void TVrellDrawingObject::FillSeed(TPoint seed, std::uint8_t color) {
  TKP8ImageData& surface = Surface();
  // Raised even when the seed lies outside and nothing is filled; the version may count too many
  // changes but must not miss one.
  ++PixelVersion_;
  if (Inside(surface, seed)) surface.FloodFill(seed, color);
}

void TVrellDrawingObject::ReadRegionColors() {
  TKP8ImageData& surface = Surface();
  for (int r = 1; r <= Map_->RegionCount(); ++r) {
    const TPoint seed = Map_->Seed(r);
    if (Inside(surface, seed)) Map_->SetColor(r, surface.GetPixel(seed));
  }
}

TRect TVrellDrawingObject::FillAt(TPoint p, std::uint8_t color) {
  TKP8ImageData& surface = Surface();
  const TPoint local = PtSub(p, Position_);
  ++PixelVersion_;
  // Starts as an inside-out rectangle, such as (40, 30, 0, 0) for a 40 x 30 image, so a point
  // outside the image ends up as an empty result.
  TRect changed{surface.Width, surface.Height, 0, 0};
  if (Inside(surface, local)) changed = surface.FloodFill(local, color);
  ReadRegionColors();
  if (IsRectEmpty(changed)) return {};
  return RectAddPt(changed, Position_);
}

TRect TVrellDrawingObject::RestoreColors(const TPixelBlock& pixels,
                                         std::unique_ptr<MapRecord> map) {
  ++PixelVersion_;
  // The whole record is replaced, seeds included, while Mirrored_ and Half_ stay. The given map
  // and pixels must therefore come from the same mirror and size state as the object has now.
  Map_ = std::move(map);
  const TRect changed = pixels.UnpackChanges(Surface());
  return IsRectEmpty(changed) ? TRect{} : RectAddPt(changed, Position_);
}

void TVrellDrawingObject::SetMirrored(bool mirrored) {
  // Without this return, asking twice for the same state would flip the pixels and seeds back.
  if (mirrored == Mirrored_) return;
  ++PixelVersion_;
  TKP8ImageData& surface = Surface();
  {
    // The flip reads from a copy because a surface blitted onto itself would overwrite pixels
    // still to be read. Transparency is off for the copy, so that see-through pixels also replace
    // what was there before.
    THotImage copy(surface);
    TKP8ImageData& flipped = *copy.GetImageData();
    flipped.Mirrored = true;
    flipped.SetTransparency(flipped.TransparentIndex, false);
    surface.Blit({0, 0}, flipped, flipped.GetBounds());
  }
  Mirrored_ = mirrored;
  for (int r = 1; r <= Map_->RegionCount(); ++r) {
    const TPoint seed = Map_->Seed(r);
    // In an image 40 wide, a seed at X 5 moves to 34, and a second flip brings it back to 5.
    Map_->SetSeed(r, {surface.Width - seed.X - 1, seed.Y});
  }
}

// The order matters: the fresh cut and NewMap are both unmirrored, so colours are poured in that
// state and the mirroring is done last. Colours are taken from the old record before it is
// replaced.
void TVrellDrawingObject::Rebuild(TKP8ImageData& sheet, const TRect& srcRect, bool newHalf,
                                  std::unique_ptr<MapRecord> newMap, TPoint pos) {
  CutFrom(sheet, srcRect);
  SetPosition(pos);
  Half_ = newHalf;
  const int regions = std::min(Map_->RegionCount(), newMap->RegionCount());
  for (int r = 1; r <= regions; ++r) {
    newMap->SetColor(r, Map_->Color(r));
    if (newHalf) {
      const TPoint seed = newMap->Seed(r);
      // Integer division drops the remainder, so a seed at (31, 14) becomes (15, 7).
      newMap->SetSeed(r, {seed.X / 2, seed.Y / 2});
    }
  }
  Map_ = std::move(newMap);
  // Runs after the new record is in place, since the fresh cut shows the sheet's colours and must
  // be filled from the new seeds.
  for (int r = 1; r <= regions; ++r)
    FillSeed(Map_->Seed(r), Map_->Color(r));
  if (Mirrored_) {
    // The new image is not flipped yet; with the flag still set, SetMirrored would return at once
    // and leave it so.
    Mirrored_ = false;
    SetMirrored(true);
  }
}

void TVrellDrawingObject::DrawTo(TKP8ImageData* target, TPoint offset) {
  if (target == nullptr || !Image_) return;
  TKP8ImageData& surface = Surface();
  const TPoint d = PtAdd(offset, Position_);
  target->Blit(d, surface, surface.GetBounds());
  // The frame goes onto the target and not into the object's own image, so it never becomes part
  // of the pixels that CopyImage hands out.
  if (Selected) {
    target->FrameRect({d.X, d.Y, d.X + surface.Width, d.Y + surface.Height}, kSelectionFrameColor);
  }
}

std::unique_ptr<THotImage> TVrellDrawingObject::CopyImage() {
  return std::make_unique<THotImage>(Surface());
}

namespace {

// Reads Count bytes or raises the damaged-game error.
std::vector<std::uint8_t> ReadRecordBytes(TStream& stream, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  if (stream.Read(bytes.data(), count) != count) RaiseSavedGameDamaged();
  return bytes;
}

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Low byte first, joined as unsigned so that the top byte can be shifted into the sign bit: F6
  // FF FF FF gives -10.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) |
                                   (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                                   (static_cast<std::uint32_t>(b[at + 2]) << 16) |
                                   (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

}  // namespace

bool TVrellDrawingObject::SavedPlacementFits(TPoint pos, std::uint8_t mirrored,
                                             std::uint8_t half) const {
  const auto near = [](std::int32_t v) {
    // Both ends are allowed: 65536 passes and 65537 is refused.
    return v >= -kFarthestSavedPosition && v <= kFarthestSavedPosition;
  };
  return near(pos.X) && near(pos.Y) && mirrored <= 1 && half <= 1;
}

void TVrellDrawingObject::LoadFromStream(TStream& stream) {
  // The fixed part is 11 bytes: class number at 0, X at 1 to 4, Y at 5 to 8, the mirror flag at 9
  // and the half flag at 10.
  const auto head = ReadRecordBytes(stream, 11);
  if (head[0] != kClassID) RaiseSavedGameDamaged();
  const TPoint pos{Int32At(head, 1), Int32At(head, 5)};
  // The check is virtual, so a background applies its own stricter rule here.
  if (!SavedPlacementFits(pos, head[9], head[10])) RaiseSavedGameDamaged();
  SetPosition(pos);
  // Mirrored before the colours, so they land on the seeds as they were
  // when saved.
  SetMirrored(head[9] != 0);
  Half_ = head[10] != 0;
  // Position and flags have been applied by now, so a record that ends within its colours raises
  // the error with the object already moved. The number of bytes comes from the object's own map,
  // as the record does not store it.
  const auto colors = ReadRecordBytes(stream, static_cast<std::size_t>(Map_->RegionCount()));
  for (int r = 1; r <= Map_->RegionCount(); ++r) {
    const std::uint8_t color = colors[static_cast<std::size_t>(r - 1)];
    FillSeed(Map_->Seed(r), color);
    Map_->SetColor(r, color);
  }
}

void TVrellDrawingObject::SaveToStream(TStream& stream) const {
  // The base class writes the leading class number that LoadFromStream checks; with 3 regions the
  // whole record takes 14 bytes.
  TZefNode::SaveToStream(stream);
  WriteLong(stream, Position_.X);
  WriteLong(stream, Position_.Y);
  WriteByte(stream, Mirrored_);
  WriteByte(stream, Half_);
  for (int r = 1; r <= Map_->RegionCount(); ++r)
    WriteByte(stream, Map_->Color(r));
}

namespace {

std::unique_ptr<THotImage> CopyOfBackground(int bgNo, bool plain) {
  // Checked before the name is built, so a bad number never reaches the library. The exception is
  // the coloring namespace's own SHException.
  if (bgNo < 0 || bgNo > kLastBackground) throw SHException("Vrell background range error");
  THotImage library(BackgroundName(bgNo, plain));
  // The library image ends with this function, so the background gets a copy it can paint on.
  return std::make_unique<THotImage>(*library.GetImageData());
}

}  // namespace

TVrellBG::TVrellBG(std::unique_ptr<THotImage> image, std::unique_ptr<MapRecord> map)
    : TVrellDrawingObject(std::move(image), std::move(map)) {}

TVrellBG::TVrellBG(int bgNo, std::unique_ptr<MapRecord> map, bool plain)
    : TVrellDrawingObject(CopyOfBackground(bgNo, plain), std::move(map)) {
  for (int r = 1; r <= Map().RegionCount(); ++r) {
    // The plain image's regions are blank already.
    const std::uint8_t color = plain ? kBackgroundBlank : RandomColor();
    // The pixels and the record get the same colour, which keeps the two in step.
    if (!plain) FillSeed(Map().Seed(r), color);
    SetRegionColor(r, color);
  }
}

bool TVrellBG::SavedPlacementFits(TPoint pos, std::uint8_t mirrored, std::uint8_t half) const {
  return pos == TPoint{0, 0} && mirrored == 0 && half == 0;
}

}  // namespace vrell::coloring
