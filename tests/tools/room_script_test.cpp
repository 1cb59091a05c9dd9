// The shipped room script, run by the real engine on the headless platform
// against the built data: it loads without a script error, no box hides
// behind another, and each box does what its room expects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/random.h"
#include "coloring/vrell_room.h"
#include "driver/game_driver.h"
#include "engine/disk_ops_room.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/title_room.h"
#include "engine/world.h"
#include "game/register.h"
#include "support/run_tool.h"

namespace vrell {
namespace {
namespace fs = std::filesystem;

class RoomScript : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* build = std::getenv("VRELL_BUILD_DIR");
    ASSERT_NE(build, nullptr) << "VRELL_BUILD_DIR is not set (run through ctest)";
    Install = fs::temp_directory_path() / ("vrell-room-script-" + std::to_string(::getpid()));
    fs::remove_all(Install);
    fs::create_directories(Install);
    HomeFolder = (fs::path(build) / "bin").string() + "/";
    InstallFolder = Install.string() + "/";
    DataFolder = HomeFolder + "dat/";
    RandSeed(7);
    Driver.UI.Listener.Box = [this](TMessageKind, TMessageButtons, const std::string& text,
                                    TAnswer) { Boxes.push_back(text); };
    RegisterGameClasses();
    ASSERT_TRUE(Driver.Start(HomeFolder + "vrell.kp8"));
    Tick();
  }

  void TearDown() override {
    Driver.Core.reset();
    fs::remove_all(Install);
  }

  void Tick(int count = 1) { Driver.Ticks(count); }

  // A click in the middle of box Id of the current room, then a tick.
  void Click(const std::string& id) {
    const THitBox* box = World->CurrentRoom->HitBoxes.Lookup(id);
    const std::int32_t x = (box->Rect.Left + box->Rect.Right) / 2;
    const std::int32_t y = (box->Rect.Top + box->Rect.Bottom) / 2;
    Driver.Click(x, y);
    Tick();
  }

  std::string Current() const { return World->CurrentRoom->ID; }
  coloring::TVrellRoom& Picture() { return *coloring::PictureRoom(World->CurrentRoom); }

  fs::path Install;
  driver::TGameDriver Driver;
  std::vector<std::string> Boxes;
};

TEST_F(RoomScript, LoadsWithoutErrorAndDeclaresEveryRoomOfItsKind) {
  EXPECT_TRUE(Boxes.empty()) << Boxes.front();
  EXPECT_EQ(Current(), "TITLE");
  EXPECT_NE(dynamic_cast<TTitleRoom*>(World->FindRoom("TITLE")), nullptr);
  EXPECT_NE(dynamic_cast<TDiskOpsRoom*>(World->FindRoom("DISKOPS")), nullptr);
  for (const char* name : {"VRELL1", "VRELL2", "VRELL3", "VRELL4"})
    EXPECT_NE(coloring::PictureRoom(World->FindRoom(name)), nullptr) << name;
}

TEST_F(RoomScript, NoBoxHidesBehindAnother) {
  for (const TRoom* room : World->Rooms().Nodes<TRoom>()) {
    for (const THitBox* box : room->HitBoxes.Nodes<THitBox>()) {
      const std::int32_t x = (box->Rect.Left + box->Rect.Right) / 2;
      const std::int32_t y = (box->Rect.Top + box->Rect.Bottom) / 2;
      EXPECT_EQ(room->HitBoxes.HitTest(x, y), box) << room->ID << " " << box->ID;
    }
  }
}

TEST_F(RoomScript, EveryBoxLeadsWhereItShould) {
  Click("GO");
  ASSERT_EQ(Current(), "VRELL1");
  EXPECT_EQ(Driver.Core->SelectedPic(), 1);

  Click("5");
  EXPECT_EQ(Picture().ObjectCount, 1);
  EXPECT_EQ(Picture().SelectedIcon, 1);
  Click("FLOP");
  EXPECT_EQ(Picture().FlopState, 2);
  Click("HALF");
  EXPECT_EQ(Picture().HalfState, 2);
  Click("ERASER");
  EXPECT_EQ(Picture().ObjectCount, 0);

  Click("3C");
  EXPECT_EQ(Picture().ColorNo, 3);
  Click("BANK");
  EXPECT_TRUE(Picture().Bank);
  Click("RIGHT");
  EXPECT_EQ(Picture().Panel, 2);
  Click("LEFT");
  EXPECT_EQ(Picture().Panel, 1);
  Click("4");
  EXPECT_EQ(Picture().BgButton, 4);

  Click("6");
  Tick(6);  // the button comes up again
  Click("12");
  EXPECT_EQ(Picture().ObjectCount, 2);
  EXPECT_EQ(Picture().SelectedIcon, 2);
  Driver.Click(108 + 5, 252 + 9);  // icon cell 1
  EXPECT_EQ(Picture().SelectedIcon, 1);
  Driver.Click(20, 20);  // a fill far from it
  EXPECT_EQ(Picture().SelectedIcon, 0);

  Click("GAMES");
  ASSERT_EQ(Current(), "DISKOPS");
  Click("R");
  EXPECT_EQ(Current(), "VRELL1");
  Driver.Thumb(3);
  Tick();
  EXPECT_EQ(Current(), "VRELL3");

  Click("GAMES");
  Driver.Answer(TAnswer::No);
  Click("X");
  EXPECT_EQ(Current(), "DISKOPS");
  EXPECT_EQ(World->Flags & wfQuit, 0);
  Click("S");
  EXPECT_EQ(Current(), "TITLE");  // a save passes through the title room
  // Slot 1 is the automatic save; the child's game goes to the next one.
  EXPECT_TRUE(fs::exists(Install / "QVB_sg2.dat"));
  EXPECT_FALSE(fs::exists(Install / "QVB_sg1.dat"));
  EXPECT_TRUE(Boxes.size() == 1 && Boxes[0] == "Do you really want to quit the game?");
}

TEST(RoomScriptDriver, TheHeadlessDriverWalksTheRoomsWithoutAnyBox) {
  // The review scenario of the contact sheets, run by vrell-sim as a
  // separate program on the built data: any message box would be logged.
  const fs::path work = fs::temp_directory_path() / ("vrell-driver-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work / "saves");
  const std::string bin = testing::BuildBin();
  const testing::TToolRun run =
      testing::RunTool("'" + bin + "vrell-sim' --home '" + bin + "' --install saves '" +
                           VRELL_TEST_DATA_DIR + "/../../tools/vrell-data/screens.sim'",
                       work.string());
  EXPECT_EQ(run.Status, 0) << run.Errors;
  const std::string& output = run.Output;
  EXPECT_EQ(output,
            "caption Wemp's Glorb Vrell\n"
            "caption Wemp's Glorb Vrell - Picture 1\n"
            "caption Wemp's Glorb Vrell - Games\n");
  EXPECT_TRUE(fs::exists(work / "games.png"));
  fs::remove_all(work);
}

}  // namespace
}  // namespace vrell
