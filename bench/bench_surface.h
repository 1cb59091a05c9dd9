/*
 * Builds an image of the given size, borrows its drawing surface and copies the pixels in row by
 * row; the destructor hands the surface back to the image.
 */
#pragma once
// A blank image with its surface for the benchmarks, filled from pixels.

#include <cstring>
#include <memory>
#include <stdexcept>

#include "image/image_data.h"
#include "image/kp8_image.h"
#include "image/kp8_writer.h"

namespace vrell::bench {

class TBenchSurface {
 public:
  explicit TBenchSurface(const TPixelImage& pixels) {
    Image_.Build("bench", pixels.Height, pixels.Width);
    Surface_ = Image_.MakeImageData(&Info_);
    if (!Surface_) throw std::runtime_error("no surface");
    Load(pixels);
  }
  // The body runs before any member is destroyed, so Image_ is still whole when it takes the
  // surface back.
  ~TBenchSurface() { Image_.ReleaseImageData(std::move(Surface_)); }

  // Expects the size given at construction, since the surface is not resized.
  void Load(const TPixelImage& pixels) {
    for (int y = 0; y < pixels.Height; ++y) {
      std::memcpy(Surface_->StartLine(0, y), pixels.Pixels.data() + y * pixels.Width, pixels.Width);
    }
  }
  TPixelImage Pixels() { return {Surface_->Width, Surface_->Height, PixelsOf(*Surface_)}; }
  TKP8ImageData& operator*() { return *Surface_; }
  TKP8ImageData* operator->() { return Surface_.get(); }

 private:
  TKP8Image Image_;
  TPBMInfo Info_ = TPBMInfo::MakeDefault();
  std::unique_ptr<TKP8ImageData> Surface_;
};

}  // namespace vrell::bench
