#pragma once
// A picture object: one item of the picture map with its own surface, on
// which its regions carry the colours the child gave them.
// Invariants: Bounds() is Position() plus the image's size; the seed points
// of Map() are in the image's current coordinates (halved when Half(),
// flipped when Mirrored()); the Color of each region is the colour at its
// seed on the image (seeds that fall outside the image keep their colour);
// an object's image sees through index 217, a background's keeps the
// transparency of its library image.

#include <cstdint>
#include <memory>

#include "base/geometry.h"
#include "base/zef_list.h"
#include "coloring/map_record.h"
#include "image/hot_image.h"

namespace vrell {
struct TPixelBlock;
}

namespace vrell::coloring {

class TVrellDrawingObject : public TZefNode {
 public:
  static constexpr std::uint8_t kClassID = 14;

  // Cuts SrcRect of Sheet into the object's own image. With RandomColors
  // every region is painted a random colour, else the sheet's colours stay.
  TVrellDrawingObject(TKP8ImageData& sheet, const TRect& srcRect, TPoint pos,
                      std::unique_ptr<MapRecord> map, bool randomColors);
  // An object put back as it once was: Image holds its pixels then, Map
  // its regions.
  TVrellDrawingObject(std::unique_ptr<THotImage> image, std::unique_ptr<MapRecord> map, TPoint pos,
                      bool mirrored, bool half);
  ~TVrellDrawingObject() override;

  std::uint8_t ItemNo() const { return Map_->ItemNo(); }
  const MapRecord& Map() const { return *Map_; }
  TPoint Position() const { return Position_; }
  TRect Bounds() const { return Bounds_; }
  bool Mirrored() const { return Mirrored_; }
  bool Half() const { return Half_; }
  TKP8ImageData& Surface() { return *Image_->GetImageData(); }

  void SetPosition(TPoint pos);
  // Fills the area under P (picture coordinates) and reads every region's
  // colour again, since one fill may reach several seeds. Returns the
  // changed rectangle in picture coordinates (empty when nothing changed).
  TRect FillAt(TPoint p, std::uint8_t color);
  void SetMirrored(bool mirrored);
  // Cuts the image anew from SrcRect of Sheet (a full- or half-size sheet),
  // keeping the region colours; NewMap is a fresh full-size record, halved
  // here when NewHalf.
  void Rebuild(TKP8ImageData& sheet, const TRect& srcRect, bool newHalf,
               std::unique_ptr<MapRecord> newMap, TPoint pos);
  // Draws onto Surface at Offset + Position, framed in colour 125 when
  // Selected. A null surface draws nothing.
  void DrawTo(TKP8ImageData* surface, TPoint offset);
  // A copy of the pixels with the same see-through setting.
  std::unique_ptr<THotImage> CopyImage();
  // Puts back the colours the object once had: Pixels (of the object's
  // size) and the region colours of Map. Returns the changed rectangle in
  // picture coordinates (empty when nothing changed).
  TRect RestoreColors(const TPixelBlock& pixels, std::unique_ptr<MapRecord> map);

  // The saved record: class number 14, position, the mirror and half flags
  // and one colour per region. Unlike other nodes this reads its class
  // number itself, because the picture reads records without recreation.
  // Raises StdException "Saved game is damaged." for a wrong class number,
  // a position or flags that SavedPlacementFits refuses (neither changes
  // the object), or a record cut short.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  // Serial tells this object from every other made in this run;
  // PixelVersion changes whenever its pixels may have changed.
  std::uint64_t Serial() const { return Serial_; }
  std::uint64_t PixelVersion() const { return PixelVersion_; }

  bool Selected = false;

 protected:
  TVrellDrawingObject(std::unique_ptr<THotImage> image, std::unique_ptr<MapRecord> map);
  // Whether a saved position and mirror and half bytes can belong to this
  // kind of object.
  virtual bool SavedPlacementFits(TPoint pos, std::uint8_t mirrored, std::uint8_t half) const;
  // Floods the image at Seed unless Seed lies outside it.
  void FillSeed(TPoint seed, std::uint8_t color);
  void SetRegionColor(int region, std::uint8_t color) { Map_->SetColor(region, color); }

 private:
  void CutFrom(TKP8ImageData& sheet, const TRect& srcRect);
  void ReadRegionColors();

  std::unique_ptr<MapRecord> Map_;
  TPoint Position_;
  TRect Bounds_;
  bool Mirrored_ = false;
  bool Half_ = false;
  std::unique_ptr<THotImage> Image_;
  std::uint64_t Serial_ = ++LastSerial_;
  std::uint64_t PixelVersion_ = 0;
  static inline std::uint64_t LastSerial_ = 0;
};

// A background: the whole 376 x 225 library image of background BgNo (0 to
// 7), never mirrored or halved. Its plain variant starts with every region
// blank (217); the other is painted in random colours.
class TVrellBG : public TVrellDrawingObject {
 public:
  TVrellBG(int bgNo, std::unique_ptr<MapRecord> map, bool plain);
  // A background put back as it once was.
  TVrellBG(std::unique_ptr<THotImage> image, std::unique_ptr<MapRecord> map);

 protected:
  // Only at (0, 0), neither mirrored nor halved.
  bool SavedPlacementFits(TPoint pos, std::uint8_t mirrored, std::uint8_t half) const override;
};

// Raises StdException "Saved game is damaged.".
[[noreturn]] void RaiseSavedGameDamaged();

}  // namespace vrell::coloring
