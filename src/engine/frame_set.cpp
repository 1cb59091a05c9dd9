/*
 * Draws one frame at a time from a library image whose frames are stacked top to bottom. The image
 * is loaded on the first visible draw and kept until ReleaseFrameImage, after which the next draw
 * loads it again. Streams carry the current frame, visibility and position on top of the base
 * data; image name and frame size come from the constructor.
 */
#include "engine/frame_set.h"

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream_fields.h"
#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell {

TFrameSet::TFrameSet(std::string_view id, TKP8Library* library, std::string_view imageName,
                     std::int16_t frameHeight, std::int16_t frameCount, TPoint position)
    : TIDNode(id),
      ImageName(imageName.substr(0, 8)),
      FrameHeight(frameHeight),
      FrameCount(frameCount),
      Visible(true),
      Position(position),
      Library(library) {
  ClassID = kClassID;
  if (Library != nullptr) Library->RegisterReference(Library);
}

TFrameSet::~TFrameSet() {
  // The image goes back first, while this set's reference to the library is still registered.
  ReleaseFrameImage();
  if (Library != nullptr) Library->UnregisterReference(Library);
}

void TFrameSet::EnsureImage() {
  if (FrameImage != nullptr) return;
  TImageNode* image = Library->LoadImage(ImageName);
  TKP8ImageData* surface = nullptr;
  try {
    surface = Library->GetImageData(image);
  } catch (...) {
    Library->ReleaseImage(image);
    throw;
  }
  if (surface == nullptr) {
    Library->ReleaseImage(image);
    throw KP8Exception("Image \"" + ImageName + "\" cannot be decoded");
  }
  // Set only when both steps succeeded; a failure gives the image back, so the next draw can try
  // again.
  FrameImage = image;
  FrameSurface = surface;
  if (ID.find('~') != std::string::npos) FrameSurface->Mirrored = true;
  if (ID.find('^') != std::string::npos) FrameSurface->Flipped = true;
}

void TFrameSet::Draw(TKP8ImageData& surface) {
  DrawAt(surface, Position);
}

void TFrameSet::DrawAt(TKP8ImageData& surface, TPoint point) {
  if (Library == nullptr || !Visible) return;
  EnsureImage();
  // With FrameHeight 40, frame 3 covers the rows from 120 up to, but not including, 160.
  const std::int32_t top = std::int32_t{CurrentFrame} * FrameHeight;
  const TRect source{0, top, FrameSurface->Width, top + FrameHeight};
  surface.Blit(point, *FrameSurface, source);
}

void TFrameSet::SetFrame(TKP8ImageData& surface, std::int16_t index) {
  // As unsigned, -1 becomes 65535, so one comparison refuses negative and too large indexes; the
  // old frame stays.
  if (static_cast<std::uint16_t>(index) >= static_cast<std::uint16_t>(FrameCount)) return;
  CurrentFrame = index;
  Draw(surface);
}

void TFrameSet::ChangeFrame(TKP8ImageData& surface, std::int16_t index, bool drawNow) {
  if (drawNow) {
    SetFrame(surface, index);
  } else {
    CurrentFrame = index;
  }
}

void TFrameSet::ReleaseFrameImage() {
  if (Library == nullptr || FrameImage == nullptr) return;
  // The surface goes with the image's last use; the library counts both.
  Library->ReleaseImageData(FrameImage);
  Library->ReleaseImage(FrameImage);
  FrameImage = nullptr;
  FrameSurface = nullptr;
}

void TFrameSet::LoadFromStream(TStream& stream) {
  TIDNode::LoadFromStream(stream);
  // Same fields in the same order as SaveToStream; change both together.
  ReadWord(stream, CurrentFrame);
  ReadByte(stream, Visible);
  ReadPoint(stream, Position);
}

void TFrameSet::SaveToStream(TStream& stream) const {
  TIDNode::SaveToStream(stream);
  WriteWord(stream, CurrentFrame);
  WriteByte(stream, Visible);
  WritePoint(stream, Position);
}

TFrameSet* TFrameSetList::Lookup(std::string_view name) const {
  // The cast is unchecked, so the list must hold only TFrameSet nodes.
  auto* set = static_cast<TFrameSet*>(Find(name));
  if (set == nullptr) throw SHException(LoadResString(kMsgNilPointer));
  return set;
}

}  // namespace vrell
