// Every damaged file that once made a reader fail, kept in
// tests/data/bad/HARNESS/ and named after what is wrong with it, replayed
// through the fuzz harness that found it; the committed seeds go through
// too; an empty or missing folder fails. Passing means no crash, hang or escaping error (and, in
// the sanitizer build, no invalid memory access or leak). Last, the seeds played once more check
// that the library the game harnesses share comes out of play as it went in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/stream.h"
#include "headless/headless_platform.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "memory_files.h"
#include "real_library.h"
#include "support/engine_fixture.h"
#include "targets.h"

namespace vrell::testing {
namespace {

using TTarget = void (*)(const std::uint8_t*, std::size_t);

struct THarness {
  const char* Name;
  TTarget Target;
};

void PrintTo(const THarness& harness, std::ostream* out) {
  *out << harness.Name;
}

constexpr THarness kHarnesses[] = {
    {"image_library", &fuzz::FuzzImageLibrary}, {"saved_game", &fuzz::FuzzSavedGame},
    {"room_script", &fuzz::FuzzRoomScript},     {"compiled_script", &fuzz::FuzzCompiledScript},
    {"picture_map", &fuzz::FuzzPictureMap},
};

// The regular files of Folder, sorted. The damaged libraries the image tests
// check one by one lie in the image library harness's folder, so they go
// through the whole harness as well.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A folder that is missing, misnamed or emptied would otherwise pass.
void Replay(const THarness& harness, const std::vector<std::string>& files,
            const std::string& where) {
  ASSERT_FALSE(files.empty()) << "no files to replay in " << where;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const auto bytes = ReadWholeFile(file);
    harness.Target(bytes.data(), bytes.size());
  }
}

class BadFiles : public ::testing::TestWithParam<THarness> {};

TEST_P(BadFiles, ReplayWithoutFault) {
  const std::string folder = std::string(VRELL_TEST_DATA_DIR) + "/bad/" + GetParam().Name;
  Replay(GetParam(), FilesIn(folder), folder);
}

TEST_P(BadFiles, SeedsReplayWithoutFault) {
  const std::string folder = std::string(VRELL_SOURCE_DIR) + "/fuzz/corpus/" + GetParam().Name;
  Replay(GetParam(), FilesIn(folder), folder);
}

// The game harnesses play every input on one image library, opened and
// decoded once. A round that drew into one of its images would make the
// next input start from another picture, and a fault found that way could
// not be replayed alone.
TEST(SharedLibrary, PlayLeavesEveryImageAsDecoded) {
  for (const THarness& harness : kHarnesses) {
    if (harness.Target == &fuzz::FuzzImageLibrary) continue;
    const std::string folder = std::string(VRELL_SOURCE_DIR) + "/fuzz/corpus/" + harness.Name;
    Replay(harness, FilesIn(folder), folder);
  }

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

INSTANTIATE_TEST_SUITE_P(Harnesses, BadFiles, ::testing::ValuesIn(kHarnesses),
                         [](const auto& harness) { return std::string(harness.param.Name); });

}  // namespace
}  // namespace vrell::testing
