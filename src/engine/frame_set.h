#pragma once
// Frame sets: a library image holding frames of equal height stacked one
// above the other, drawn at Position with CurrentFrame showing. A "~" in the
// ID mirrors the frames left to right, a "^" turns them upside down. The
// frame image is acquired on first drawing and held until released.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/zef_list.h"

namespace vrell {

class TKP8Library;
class TImageNode;
class TKP8ImageData;

class TFrameSet : public TIDNode {
 public:
  static constexpr std::uint8_t kClassID = 11;

  // Keeps at most 8 characters of ImageName; registers with Library so that
  // it forgets the library when the library goes first.
  TFrameSet(std::string_view id, TKP8Library* library, std::string_view imageName,
            std::int16_t frameHeight, std::int16_t frameCount, TPoint position);
  explicit TFrameSet(TLoadTag tag) : TIDNode(tag) {}
  ~TFrameSet() override;

  void Draw(TKP8ImageData& surface);
  void DrawAt(TKP8ImageData& surface, TPoint point);
  // Shows frame Index when it exists; otherwise nothing changes.
  void SetFrame(TKP8ImageData& surface, std::int16_t index);
  // Draws through SetFrame when DrawNow, else only stores Index unchecked.
  void ChangeFrame(TKP8ImageData& surface, std::int16_t index, bool drawNow);
  void ReleaseFrameImage();

  // The record holds the ID, frame, visibility and position only.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  TKP8Library* GetLibrary() const { return Library; }

  TImageNode* FrameImage = nullptr;
  TKP8ImageData* FrameSurface = nullptr;
  std::string ImageName;
  std::int16_t FrameHeight = 0;
  std::int16_t CurrentFrame = 0;
  std::int16_t FrameCount = 0;
  bool Visible = false;
  TPoint Position;

 private:
  void EnsureImage();

  TKP8Library* Library = nullptr;
};

class TFrameSetList : public TGameIDList {
 public:
  // Find, raising SHException "NIL pointer detected" when nothing matches.
  TFrameSet* Lookup(std::string_view name) const;
};

}  // namespace vrell
