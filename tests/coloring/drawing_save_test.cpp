/*
 * Checks the saved form of a whole picture by a round trip and by damaging chosen bytes. Built
 * makes a picture with varied state, Saved turns it into bytes, and Render turns it into pixels,
 * so a restored picture can be compared both ways. The damage tests start from those same good
 * bytes and rely on their fixed offsets, so a change to the format or to the objects in Built
 * moves the numbers used throughout.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/exceptions.h"
#include "coloring/coloring_fixture.h"
#include "coloring/drawing.h"
#include "image/image_data.h"

namespace vrell::coloring {
namespace {

using testing::TCanvas;

// Puts Value little-endian at Offset.
void PutLong(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
  // Shifting an unsigned value gives the two's complement bytes for negative numbers too. For
  // example, 70000 is 0x11170 and is written as 70 11 01 00.
  const auto v = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

class DrawingSave : public testing::TColoringTest {
 protected:
  std::unique_ptr<TVrellDrawing> NewPicture() {
    auto picture = std::make_unique<TVrellDrawing>(testing::FixtureMapFile());
    picture->SetBackground(0, true);
    return picture;
  }

  static std::vector<std::uint8_t> Saved(const TVrellDrawing& picture) {
    TMemoryStream stream;
    picture.SaveToStream(stream);
    return stream.Bytes();
  }

  static std::vector<std::uint8_t> Render(TVrellDrawing& picture) {
    TCanvas canvas(kPictureWidth, kPictureHeight);
    picture.SetTarget(&canvas.Surface(), {0, 0});
    picture.RedrawAll();
    // The canvas is local, so the picture must let go of its surface before this function returns.
    // A caller's earlier target is not restored.
    picture.SetTarget(nullptr, {0, 0});
    return PixelsOf(canvas.Surface());
  }

  // A picture with a coloured background and a mirrored, a halved and a
  // moved object, each partly painted.
  std::unique_ptr<TVrellDrawing> Built() {
    auto picture = NewPicture();
    picture->SetBackground(3, false);
    picture->AddObject(8, false);
    picture->AddObject(17, true);
    picture->AddObject(24, false);
    // The seed is looked up before the flip below, and the paint is then carried along with region
    // 1.
    picture->FillAt(PtAdd(picture->Object(1)->Map().Seed(1), picture->Object(1)->Position()), 60);
    picture->ToggleMirror(1);
    picture->SetHalf(2, false);
    picture->MoveObject({-30, 150}, 3, true);
    picture->FillAt({5, 200}, 61);
    return picture;
  }
};

TEST_F(DrawingSave, ARestoredPictureShowsTheSamePixelsAndSavesTheSameBytes) {
  auto picture = Built();
  const auto bytes = Saved(*picture);
  // Two bytes for background number and plain flag, a 13-byte background record, the object count
  // at 15, then 14 bytes per object: its number and a 13-byte record. Objects therefore start at
  // 16, 30 and 44, and a flag at record byte 9 or 10 lies one further on because of the number
  // byte.
  ASSERT_EQ(bytes.size(), 2u + 13u + 1u + 3u * 14u);
  EXPECT_EQ(bytes[0], 3);  // background number
  EXPECT_EQ(bytes[1], 0);  // not plain
  EXPECT_EQ(bytes[15], 3);
  EXPECT_EQ(bytes[16], 8);
  EXPECT_EQ(bytes[16 + 1 + 9], 1);   // object 8 mirrored
  EXPECT_EQ(bytes[30 + 1 + 10], 1);  // object 17 halved

  auto restored = NewPicture();
  restored->AddObject(39, false);  // replaced by the load
  TMemoryStream stream(bytes);
  restored->LoadFromStream(stream);
  // Equal bytes prove the stored state came back; equal pixels also prove that the surfaces were
  // cut, flipped and coloured again from it.
  EXPECT_EQ(Saved(*restored), bytes);
  EXPECT_EQ(Render(*restored), Render(*picture));
  EXPECT_EQ(restored->Object(2)->Bounds(), picture->Object(2)->Bounds());
  EXPECT_TRUE(restored->IsHalf(2));
  EXPECT_TRUE(restored->IsMirrored(1));
  // The chart is built: a click finds the restored objects.
  const TPoint seed = PtAdd(restored->Object(2)->Map().Seed(2), restored->Object(2)->Position());
  EXPECT_EQ(restored->Chart().ObjectAt(seed), 2);
}

TEST_F(DrawingSave, DamagedPicturesAreRefusedAndKeepWhatWasRead) {
  const auto good = Saved(*Built());
  // ObjectsKept is the number of objects left in the picture after the refused load.
  struct TCase {
    const char* Name;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
    int ObjectsKept;
  };
  // An object joins the picture once its number is accepted and before its record is read. A bad
  // number in the third entry thus leaves 2 objects, while a missing last byte of that entry's
  // record leaves 3. Within the first record, which starts at 17, x is at 18, y at 22, and the
  // flags at 26 and 27. The background record starts at 2, which puts its y at 7 and its flags at
  // 11 and 12.
  const std::vector<TCase> cases = {
      {"background 8", [](auto& b) { b[0] = 8; }, 0},
      {"background 255", [](auto& b) { b[0] = 255; }, 0},
      {"object number 7", [](auto& b) { b[16] = 7; }, 0},
      {"object number 40", [](auto& b) { b[16 + 14 + 14] = 40; }, 2},
      {"16 objects", [](auto& b) { b[15] = 16; }, 0},
      {"cut in the background", [](auto& b) { b.resize(10); }, 0},
      {"cut in an object", [](auto& b) { b.resize(b.size() - 1); }, 3},
      {"count missing", [](auto& b) { b.resize(15); }, 0},
      // Positions near the integer limits, and a background that is not at
      // the origin or is mirrored or halved, are no game's.
      {"object at the largest x", [](auto& b) { PutLong(b, 18, INT32_MAX); }, 1},
      {"object at the smallest y", [](auto& b) { PutLong(b, 22, INT32_MIN); }, 1},
      {"object far beyond the picture", [](auto& b) { PutLong(b, 18, 70000); }, 1},
      {"object mirror byte 2", [](auto& b) { b[26] = 2; }, 1},
      {"object half byte 255", [](auto& b) { b[27] = 255; }, 1},
      {"background moved", [](auto& b) { PutLong(b, 7, 1); }, 0},
      {"background mirrored", [](auto& b) { b[11] = 1; }, 0},
      {"background halved", [](auto& b) { b[12] = 1; }, 0},
  };
  for (const auto& c : cases) {
    // A new copy and a new picture for every case, so that damage does not add up and the kept
    // count comes from this load alone.
    auto bytes = good;
    c.Damage(bytes);
    auto picture = NewPicture();
    TMemoryStream stream(bytes);
    try {
      picture->LoadFromStream(stream);
      ADD_FAILURE() << c.Name << ": accepted";
    } catch (const StdException& e) {
      EXPECT_STREQ(e.what(), "Saved game is damaged.") << c.Name;
    }
    // Checked after the exception: a refused load must still leave a picture with a background to
    // draw.
    EXPECT_EQ(picture->ObjectCount(), c.ObjectsKept) << c.Name;
    EXPECT_NE(picture->Background(), nullptr) << c.Name;
  }
}

}  // namespace
}  // namespace vrell::coloring
