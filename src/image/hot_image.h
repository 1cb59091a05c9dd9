#pragma once
// A library image held with one counted reference from construction to
// destruction, and its surface, obtained on first use. Library and Node are
// never null for a constructed hot image.

#include <cstdint>
#include <string_view>

#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell {

class THotImage {
 public:
  // The named library image. A null Library means DefaultLibrary.
  explicit THotImage(std::string_view name, TKP8Library* library = nullptr);
  // A new blank image named by the next BlankCounter value.
  THotImage(std::uint16_t width, std::uint16_t height, TKP8Library* library = nullptr);
  // A blank image of Source's size holding a copy of every pixel of Source,
  // with Source's transparent colour.
  explicit THotImage(TKP8ImageData& source, TKP8Library* library = nullptr);
  ~THotImage();
  THotImage(const THotImage&) = delete;
  THotImage& operator=(const THotImage&) = delete;

  TKP8ImageData* GetImageData();

  static void SetDefaultLibrary(TKP8Library* library) { DefaultLibrary = library; }

  TKP8Library* Library = nullptr;
  TImageNode* Node = nullptr;
  TKP8ImageData* ImageData = nullptr;

  static inline TKP8Library* DefaultLibrary = nullptr;
  static inline std::int32_t BlankCounter = 0;

 private:
  static TKP8Library& Choose(TKP8Library* library);
  void MakeBlank(std::uint16_t width, std::uint16_t height);
};

}  // namespace vrell
