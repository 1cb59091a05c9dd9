// Every damaged file that once made a reader fail, kept in
// tests/data/bad/HARNESS/ and named after what is wrong with it, replayed
// through the fuzz harness that found it; the committed seeds go through
// too. Passing means no crash, hang or escaping error (and, in the
// sanitizer build, no invalid memory access or leak).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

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

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void Replay(const THarness& harness, const std::string& folder) {
  for (const std::string& file : FilesIn(folder)) {
    SCOPED_TRACE(file);
    const auto bytes = ReadFileBytes(file);
    harness.Target(bytes.data(), bytes.size());
  }
}

class BadFiles : public ::testing::TestWithParam<THarness> {};

TEST_P(BadFiles, ReplayWithoutFault) {
  Replay(GetParam(), std::string(VRELL_TEST_DATA_DIR) + "/bad/" + GetParam().Name);
}

TEST_P(BadFiles, SeedsReplayWithoutFault) {
  Replay(GetParam(), std::string(VRELL_SOURCE_DIR) + "/fuzz/corpus/" + GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Harnesses, BadFiles, ::testing::ValuesIn(kHarnesses),
                         [](const auto& harness) { return std::string(harness.param.Name); });

}  // namespace
}  // namespace vrell::testing
