// The game harnesses play every input on one image library, opened and
// decoded once. A round that drew into one of its images would make the
// next input start from another picture, and a fault found that way could
// not be replayed alone.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/stream.h"
#include "base/whole_file.h"
#include "headless/headless_platform.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "memory_files.h"
#include "real_library.h"
#include "targets.h"

namespace vrell::testing {
namespace {

using TTarget = void (*)(const std::uint8_t*, std::size_t);

void PlaySeeds(const std::string& harness, TTarget target) {
  const std::string folder = std::string(VRELL_SOURCE_DIR) + "/fuzz/corpus/" + harness;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto bytes = ReadWholeFile(entry.path().string());
    target(bytes.data(), bytes.size());
  }
}

TEST(SharedLibrary, PlayLeavesEveryImageAsDecoded) {
  PlaySeeds("saved_game", &fuzz::FuzzSavedGame);
  PlaySeeds("room_script", &fuzz::FuzzRoomScript);
  PlaySeeds("compiled_script", &fuzz::FuzzCompiledScript);
  PlaySeeds("picture_map", &fuzz::FuzzPictureMap);

  headless::THeadlessDisplay display;
  TKP8Library fresh(display);
  fresh.Open(std::make_unique<TMemoryStream>(*fuzz::GameDataFile("vrell.kp8")), "vrell.kp8");
  TKP8Library& shared = fuzz::RealLibrary();
  ASSERT_FALSE(fresh.NameIndex.empty());
  for (const auto& entry : fresh.NameIndex) {
    const std::string& name = entry.first;
    SCOPED_TRACE(name);
    TImageNode* wantedNode = fresh.LoadImage(name);
    TImageNode* sharedNode = shared.LoadImage(name);
    TKP8ImageData& wanted = *fresh.GetImageData(wantedNode);
    TKP8ImageData& played = *shared.GetImageData(sharedNode);
    ASSERT_EQ(played.Width, wanted.Width);
    ASSERT_EQ(played.Height, wanted.Height);
    EXPECT_EQ(played.GetTransparentIndex(), wanted.GetTransparentIndex());
    int changedRows = 0;
    for (std::int32_t y = 0; y < wanted.Height; ++y) {
      if (std::memcmp(played.Row(y), wanted.Row(y), wanted.Width) != 0) ++changedRows;
    }
    EXPECT_EQ(changedRows, 0);
    shared.ReleaseImageData(sharedNode);
    shared.ReleaseImage(sharedNode);
    fresh.ReleaseImageData(wantedNode);
    fresh.ReleaseImage(wantedNode);
  }
}

}  // namespace
}  // namespace vrell::testing
