/*
 * Takes a reference in each constructor from the library that Choose settles on: LoadImage for a
 * named image, CreateBlankImage, by way of MakeBlank, for a blank or copied one. The destructor
 * gives it back through the same library, which must therefore outlive the object. GetImageData
 * remembers the surface it fetched, and the copying constructor already uses it to fill the new
 * image.
 */
#include "image/hot_image.h"

#include <string>

#include "base/exceptions.h"

namespace vrell {

namespace {

// Puts the transparency of a surface back on every way out.
class TTransparencySaver {
 public:
  explicit TTransparencySaver(TKP8ImageData& surface)
      : Surface_(surface), Index_(surface.TransparentIndex), On_(surface.Transparent) {}
  ~TTransparencySaver() { Surface_.SetTransparency(Index_, On_); }
  TTransparencySaver(const TTransparencySaver&) = delete;
  TTransparencySaver& operator=(const TTransparencySaver&) = delete;

 private:
  TKP8ImageData& Surface_;
  std::uint8_t Index_;
  bool On_;
};

}  // namespace

// A library passed in wins over DefaultLibrary. With neither, this throws before an image is
// taken, so nothing has to be released.
TKP8Library& THotImage::Choose(TKP8Library* library) {
  if (library == nullptr) library = DefaultLibrary;
  if (library == nullptr) throw KP8Exception("HotImage: no image library");
  return *library;
}

THotImage::THotImage(std::string_view name, TKP8Library* library) : Library(&Choose(library)) {
  Node = Library->LoadImage(name);
}

THotImage::THotImage(std::uint16_t width, std::uint16_t height, TKP8Library* library)
    : Library(&Choose(library)) {
  MakeBlank(width, height);
}

THotImage::THotImage(TKP8ImageData& source, TKP8Library* library) : Library(&Choose(library)) {
  MakeBlank(source.Width, source.Height);
  try {
    TKP8ImageData& copy = *GetImageData();
    const std::uint8_t index = source.TransparentIndex;
    const bool on = source.Transparent;
    {
      // Every pixel is copied, the transparent ones included.
      TTransparencySaver keep(source);
      source.SetTransparency(index, false);
      copy.Blit({0, 0}, source, source.GetBounds());
    }
    copy.SetTransparency(index, on);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the reference taken
    // by MakeBlank is given back here.
    Library->ReleaseImage(Node);
    throw;
  }
}

THotImage::~THotImage() {
  Library->ReleaseImage(Node);
}

void THotImage::MakeBlank(std::uint16_t width, std::uint16_t height) {
  // Counted up before use, so from a counter of 0 the first blank image is named 1 and the next 2.
  // All hot images share the counter.
  ++BlankCounter;
  Node = Library->CreateBlankImage(std::to_string(BlankCounter), width, height);
}

TKP8ImageData* THotImage::GetImageData() {
  if (ImageData == nullptr) ImageData = Library->GetImageData(Node);
  return ImageData;
}

}  // namespace vrell
