/*
 * Opens the input as an image library and decodes it image by image. An input that cannot be
 * opened ends the run early. After that, a ZefException costs only the image that raised it, and
 * the loop goes on to the next name.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/stream.h"
#include "headless/headless_platform.h"
#include "image/kp8_library.h"
#include "targets.h"

namespace vrell::fuzz {

void FuzzImageLibrary(const std::uint8_t* data, std::size_t size) {
  headless::THeadlessDisplay display;
  TKP8Library library(display);
  try {
    library.Open(std::make_unique<TMemoryStream>(data, size), "fuzz.kp8");
  } catch (const ZefException&) {
    return;
  }
  // The names are copied out first, so the loop below does not iterate over NameIndex while the
  // library loads and releases images.
  std::vector<std::string> names;
  for (const auto& entry : library.NameIndex)
    names.push_back(entry.first);
  for (const std::string& name : names) {
    TImageNode* node = nullptr;
    try {
      node = library.LoadImage(name);
      if (TKP8ImageData* surface = library.GetImageData(node)) {
        // Reading the far corner walks every band the decoder produced.
        const TRect bounds = surface->GetBounds();
        if (bounds.Right > 0 && bounds.Bottom > 0) {
          surface->GetPixel({bounds.Right - 1, bounds.Bottom - 1});
          surface->GetPixel({0, 0});
        }
        library.ReleaseImageData(node);
      }
    } catch (const ZefException&) {
    }
    library.ReleaseImage(node);
  }
}

}  // namespace vrell::fuzz
