// A save that fails at any point, at any byte, leaves the previous saved game
// exactly as it was, leaves no temporary file behind, and is reported.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/safe_write.h"
#include "base/stream.h"
#include "coloring/vrell_room.h"
#include "real_game.h"

namespace vrell::testing {
namespace {

// Fails the safe write at one chosen point: after Budget bytes of the file
// (the bytes before it do reach the disk, as on a full disk), at the flush,
// or at the rename. Only the first file written fails.
class TFaultLayer final : public TFileLayer {
 public:
  enum class TPoint { Write, Commit, Rename };

  TFaultLayer(TPoint point, std::size_t budget) : Point_(point), Budget_(budget) {}

  std::unique_ptr<TStream> Create(const std::string& fileName) override {
    auto file = TFileLayer::Create(fileName);
    if (Point_ != TPoint::Write || Fired) return file;
    return std::make_unique<TFailingStream>(std::move(file), *this);
  }
  void Commit(std::unique_ptr<TStream> file) override {
    if (auto* failing = dynamic_cast<TFailingStream*>(file.get())) {
      TFileLayer::Commit(std::move(failing->Inner));
      return;
    }
    if (Point_ == TPoint::Commit && !Fired) {
      Fired = true;
      throw StreamError("flush failed");
    }
    TFileLayer::Commit(std::move(file));
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (Point_ == TPoint::Rename && !Fired) {
      Fired = true;
      throw StreamError("rename failed");
    }
    TFileLayer::Rename(from, to);
  }

  bool Fired = false;

 private:
  class TFailingStream final : public TStream {
   public:
    TFailingStream(std::unique_ptr<TStream> inner, TFaultLayer& layer)
        : Inner(std::move(inner)), Layer_(layer) {}
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void* buffer, std::size_t count) override {
      const std::size_t room = Layer_.Budget_ - Written_;
      if (count <= room) {
        Inner->Write(buffer, count);
        Written_ += count;
        return;
      }
      Inner->Write(buffer, room);
      Written_ += room;
      Layer_.Fired = true;
      throw StreamError("disk full");
    }
    std::int64_t Position() const override { return Inner->Position(); }
    void Seek(std::int64_t position) override { Inner->Seek(position); }
    std::int64_t Size() const override { return Inner->Size(); }

    std::unique_ptr<TStream> Inner;

   private:
    TFaultLayer& Layer_;
    std::size_t Written_ = 0;
  };

  TPoint Point_;
  std::size_t Budget_;
};

class CrashSafeSaveTest : public RealGameTest {
 protected:
  ~CrashSafeSaveTest() override { SetFileLayer(nullptr); }

  // One save through Layer: it must fail, be reported, and change nothing.
  void SaveFailsHarmlessly(TFaultLayer& layer, const std::vector<std::uint8_t>& old,
                           const std::string& what) {
    SetFileLayer(&layer);
    UI.Boxes.clear();
    const bool saved = Game().Save("1");
    SetFileLayer(nullptr);
    ASSERT_TRUE(layer.Fired) << what;
    EXPECT_FALSE(saved) << what;
    ASSERT_EQ(UI.Boxes.size(), 1u) << what;
    EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Error) << what;
    EXPECT_EQ(UI.Boxes[0].Text.rfind("The game could not be saved.", 0), 0u) << what;
    EXPECT_EQ(ReadWholeFile(SlotFile()), old) << what;
    EXPECT_FALSE(std::filesystem::exists(SlotFile() + ".tmp")) << what;
  }
};

TEST_F(CrashSafeSaveTest, FailureAtEveryByteKeepsThePreviousSavedGame) {
  Start();
  Close();
  const auto old = ReadWholeFile(SlotFile());
  ASSERT_FALSE(old.empty());

  // A game that differs from the saved one: picture 1 gets an object.
  Start();
  Click(100, 100);
  Ticks(2);
  Click(426, 131);
  Ticks(2);
  ASSERT_TRUE(Game().Save("2"));
  const std::size_t size = ReadWholeFile(InstallFolder + "QVB_sg2.dat").size();
  ASSERT_NE(ReadWholeFile(InstallFolder + "QVB_sg2.dat"), old);

  for (std::size_t budget = 0; budget < size; ++budget) {
    TFaultLayer layer(TFaultLayer::TPoint::Write, budget);
    SaveFailsHarmlessly(layer, old, "write failing after byte " + std::to_string(budget));
    if (HasFailure()) return;
  }
  TFaultLayer flush(TFaultLayer::TPoint::Commit, 0);
  SaveFailsHarmlessly(flush, old, "flush failing");
  TFaultLayer rename(TFaultLayer::TPoint::Rename, 0);
  SaveFailsHarmlessly(rename, old, "rename failing");

  // With the disk working again the game saves, and the object comes back.
  UI.Boxes.clear();
  ASSERT_TRUE(Game().Save("1"));
  EXPECT_TRUE(UI.Boxes.empty());
  Close();
  Start();
  EXPECT_TRUE(UI.Boxes.empty());
  EXPECT_EQ(coloring::PictureRoom(Game(), 1)->Picture().ObjectCount(), 1);
}

}  // namespace
}  // namespace vrell::testing
