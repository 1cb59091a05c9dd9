// Long random scenarios of the soak's generator, undos and redos among
// them, on the real game: the invariants hold after every event, and in
// the end undoing everything gives each picture as it was when its history
// began (at the start or the last load), redoing everything as it ended.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/stream.h"
#include "coloring/picture_pixels.h"
#include "coloring/vrell_room.h"
#include "driver/scenario.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "game/register.h"
#include "generator.h"
#include "invariants.h"
#include "png_io.h"
#include "support/engine_fixture.h"
#include "targets.h"

namespace vrell::testing {
namespace {

using coloring::TVrellRoom;
using Bytes = std::vector<std::uint8_t>;

TVrellRoom& PictureRoom(int n) {
  return *coloring::PictureRoom(*World, n);
}

// The picture's record followed by its pixels drawn afresh without the
// selection frame (a redo brings back the selection of its time, which the
// room may have dropped since, on leaving).
Bytes LookOf(TVrellRoom& room) {
  TMemoryStream record;
  room.Picture().SaveToStream(record);
  Bytes look = record.Bytes();
  const Bytes pixels = coloring::RenderPicturePixels(room.Picture()).Pixels;
  look.insert(look.end(), pixels.begin(), pixels.end());
  return look;
}

class UndoSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(UndoSoak, UndoingAllGivesTheStartAndRedoingAllTheEnd) {
  TTempFolder install("undo-soak-" + std::to_string(GetParam()));
  HomeFolder = fuzz::GameDataFolder();
  DataFolder = HomeFolder + "dat/";
  InstallFolder = install.Path();
  RandSeed(GetParam());
  std::ostringstream out;
  RegisterGameClasses();
  driver::TScenario sim(out, tools::WriteRgbPng);
  ASSERT_TRUE(sim.Start(HomeFolder + "vrell.kp8")) << out.str();
  const auto run = [&](const std::string& line) {
    sim.Execute(line);
    const std::string seen = out.str();
    out.str({});
    ASSERT_EQ(seen.find("error"), std::string::npos) << line << ": " << seen;
  };
  for (int n = 1; n <= 4; ++n)
    PictureRoom(n).History().SetLimit(1000000);

  soak::TScenarioGenerator generator(GetParam());
  std::array<Bytes, 5> start;
  int undos = 0;
  for (int event = 1; event <= 500; ++event) {
    for (int n = 1; n <= 4; ++n) {
      const auto& history = PictureRoom(n).History();
      if (history.UndoCount() == 0 && history.RedoCount() == 0) start[n] = LookOf(PictureRoom(n));
    }
    const soak::TEvent next = generator.Next(*World);
    if (next.Kind == "undo") ++undos;
    for (const std::string& line : next.Lines)
      run(line);
    ASSERT_EQ(soak::CheckGame(*World), "") << "event " << event << ", " << next.Kind;
  }
  EXPECT_GT(undos, 5);

  run("shift off");
  run("ctrl off");
  run("tick");
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("picture " + std::to_string(n));
    run("thumb " + std::to_string(n));
    run("tick");
    TVrellRoom& room = PictureRoom(n);
    ASSERT_EQ(World->CurrentRoom, &room);
    const Bytes end = LookOf(room);
    while (room.CanUndo())
      run("key ctrl+z");
    EXPECT_TRUE(LookOf(room) == start[n]);
    ASSERT_EQ(soak::CheckGame(*World), "");
    ASSERT_EQ(soak::CheckRendering(*World), "");
    while (room.CanRedo())
      run("key ctrl+y");
    EXPECT_TRUE(LookOf(room) == end);
    ASSERT_EQ(soak::CheckRendering(*World), "");
  }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, UndoSoak, ::testing::Values(1u, 2u));

// As a child would through the driver: fill, place, drag, mirror, delete
// all, then five undos give the first picture and its thumbnail as they
// began, and five redos as they ended.
TEST(UndoThroughTheDriver, FiveStepsBackAndForth) {
  TTempFolder install("undo-driver");
  HomeFolder = fuzz::GameDataFolder();
  DataFolder = HomeFolder + "dat/";
  InstallFolder = install.Path();
  RandSeed(1);
  std::ostringstream out;
  RegisterGameClasses();
  driver::TScenario sim(out, tools::WriteRgbPng);
  ASSERT_TRUE(sim.Start(HomeFolder + "vrell.kp8"));
  const auto run = [&](const std::string& lines) {
    std::istringstream each(lines);
    std::string line;
    while (std::getline(each, line))
      ASSERT_TRUE(sim.Execute(line)) << line;
  };
  const auto shots = [&](const std::string& name) {
    run("tick\nshot " + install.Path() + name + ".png\nthumbshot 1 " + install.Path() + name +
        "-thumb.png");
    return std::make_pair(ReadWholeFile(install.Path() + name + ".png"),
                          ReadWholeFile(install.Path() + name + "-thumb.png"));
  };
  run("tick 3\nthumb 1\ntick 3");
  const auto start = shots("start");
  run(R"(click 40 30
click 420 125
tick 6
down 200 130
move 150 110
up 120 100
click 58 260
shift on
tick
answer yes
click 28 260
shift off
tick)");
  const auto end = shots("end");
  EXPECT_NE(end, start);
  run("key ctrl+z\nkey ctrl+z\nkey ctrl+z\nkey ctrl+z\nkey ctrl+z");
  EXPECT_TRUE(shots("undone") == start);
  run("key ctrl+y\nkey ctrl+shift+z\nkey ctrl+y\nkey ctrl+y\nkey ctrl+y");
  EXPECT_TRUE(shots("redone") == end);
  EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace vrell::testing
