#pragma once
// The fixture's image library opened from memory as the one ImageLibrary,
// and a blank surface to draw on.

#include <gtest/gtest.h>

#include <memory>

#include "base/stream.h"
#include "engine/globals.h"
#include "engine/register.h"
#include "headless/headless_platform.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "support/engine_fixture.h"

namespace vrell::testing {

class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() {
    RegisterEngineClasses();
    Library.Open(std::make_unique<TMemoryStream>(EngineLibraryBytes()), "fixture.kp8");
    ImageLibrary = &Library;
    Library.RegisterReference(ImageLibrary);
    Canvas = Library.GetImageData(Library.CreateBlankImage("canvas", 64, 48));
    Canvas->FillRect(Canvas->GetBounds(), 5);
  }

  std::uint8_t At(int x, int y) { return Canvas->GetPixel({x, y}); }

  headless::THeadlessDisplay Display;
  TKP8Library Library{Display};
  TKP8ImageData* Canvas = nullptr;
};

}  // namespace vrell::testing
