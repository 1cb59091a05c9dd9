#include "base/safe_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "base/exceptions.h"
#include "base/whole_file.h"

namespace vrell {
namespace {

namespace fs = std::filesystem;

// The disk, with a step of the test's own run just before the first rename
// (when the temporary file is complete), or a flush that fails.
class TSteppingLayer final : public TFileLayer {
 public:
  void Commit(std::unique_ptr<TStream> file) override {
    if (FailCommit) throw StreamError("disk full");
    TFileLayer::Commit(std::move(file));
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (auto step = std::exchange(BeforeRename, nullptr)) step();
    TFileLayer::Rename(from, to);
  }

  std::function<void()> BeforeRename;
  bool FailCommit = false;
};

class SafeWriteTest : public ::testing::Test {
 protected:
  SafeWriteTest() {
    std::string pattern = (fs::temp_directory_path() / "vrell-safe-write-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) Folder = pattern;
    File = (Folder / "vrell.conf").string();
    SetFileLayer(&Layer);
  }
  ~SafeWriteTest() override {
    SetFileLayer(nullptr);
    std::error_code ignored;
    if (!Folder.empty()) fs::remove_all(Folder, ignored);
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
  }

  TSteppingLayer Layer;
  fs::path Folder;
  std::string File;
};

// Two processes writing one file at once, as two starts of the game writing
// their settings: the second starts while the first has its new text ready.
// Each writes a temporary file of its own, so both finish, and the file
// holds whole text of the one that renamed last.
TEST_F(SafeWriteTest, OverlappingWritesOfOneFileBothFinish) {
  ASSERT_FALSE(Folder.empty());
  WriteTextFile(File, "old");
  Layer.BeforeRename = [&] { WriteFileSafely(File, Bytes("second"), TTemporaryName::Unique); };
  ASSERT_NO_THROW(WriteFileSafely(File, Bytes("first"), TTemporaryName::Unique));
  EXPECT_EQ(ReadTextFile(File), "first");
  EXPECT_EQ(Entries(), std::vector<std::string>{"vrell.conf"});
}

TEST_F(SafeWriteTest, AFailedWriteUnderAUniqueNameLeavesTheOldFileAndNoTemporaryFile) {
  ASSERT_FALSE(Folder.empty());
  WriteTextFile(File, "old");
  Layer.FailCommit = true;
  EXPECT_THROW(WriteFileSafely(File, Bytes("new"), TTemporaryName::Unique), StreamError);
  EXPECT_EQ(ReadTextFile(File), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"vrell.conf"});
}

}  // namespace
}  // namespace vrell
