/*
 * Plays one whole game twice through the simulator program, once from a script of keys and once
 * from a script of mouse actions, and requires both to end alike. Each run leaves printed output,
 * saved games and screenshots in its own folder, and the test compares these between the runs. It
 * is built only where VRELL_SIM_PROGRAM is defined.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/engine_fixture.h"
#include "support/run_tool.h"

namespace vrell::coloring {
namespace {

using vrell::testing::TTempFolder;

// The whole game with keys only, on the real data: start, picture 2, a
// background, an object placed, moved, mirrored and dropped, an area filled,
// undo, a save in the games room, the title, the game loaded, back to the
// picture.
const char* const kKeys = R"(tick 3
# the thumbnails, picture 2
key tab
key right
key space
tick 2
# the paint box, the panel: its second background, then its first object
key tab
key tab
key tab
key right
key right
key space
key right
key right
key space
tick 6
# back to the picture, where the arrows move the object: 8 right, 1 down
key shift+tab
key shift+tab
key right
key right
key ctrl+down
# the controls: mirror; back to the picture, Enter drops the object
key tab
key tab
key tab
key tab
key space
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key enter
# Space fills the first area with the paint colour
key space
tick 2
shot filled.png
# the controls again: undo, then games
key tab
key tab
key tab
key tab
key right
key space
tick 2
shot undone.png
key left
key space
tick 2
# the buttons: save, which ends in the title
key tab
key space
tick 2
# start, then picture 2 and its games room (the last group's first item)
key space
tick 2
key shift+tab
key right
key space
tick 2
key shift+tab
key space
tick 2
# the second game, loaded; then the buttons: back to the picture
key right
answer yes
key space
tick 2
key tab
key right
key right
key space
tick 2
shot back.png
close
)";

// The same game with the mouse.
const char* const kClicks = R"(tick 3
thumb 2
tick 2
click 426 81
click 426 131
tick 6
down 203 127
move 211 128
up 211 128
click 58 260
click 71 296
click 20 20
tick 2
key ctrl+z
tick 2
shot undone.png
click 449 310
tick 2
click 73 270
tick 2
click 200 100
tick 2
thumb 2
tick 2
click 449 310
tick 2
answer yes
click 195 76
tick 2
click 439 282
tick 2
shot back.png
close
)";

#ifdef VRELL_SIM_PROGRAM
TEST(SimKeys, TheWholeGamePlayedWithKeysEndsAsWithTheMouse) {
  const std::string program = VRELL_SIM_PROGRAM;
  const std::string bin = VRELL_SIM_DATA_DIR;
  // The data folder is joined to the file names without a separator, so its definition has to end
  // in a slash.
  for (const std::string& file : {program, bin + "vrell.kp8", bin + "dat/vrellmap.dat"})
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
  TTempFolder folder("coloring-keys");
  // Each run gets its own install folder, so neither finds the other's saved games, and both use
  // seed 5, so random choices can't make them differ. The script is named relative to the run's
  // folder, where its screenshots are looked for afterwards as well.
  auto sim = [&](const std::string& name, const char* scenario) {
    const std::string run = folder.Path() + name + "/";
    std::filesystem::create_directories(run + "install");
    WriteTextFile(run + "play.sim", scenario);
    return vrell::testing::RunTool(
        program + " --home " + bin + " --install " + run + "install --seed 5 play.sim", run);
  };
  // Both runs finish before anything is compared; a failed one stops the test here.
  const auto keys = sim("keys", kKeys);
  const auto clicks = sim("clicks", kClicks);
  ASSERT_EQ(keys.Status, 0);
  ASSERT_EQ(clicks.Status, 0);
  EXPECT_EQ(keys.Output, clicks.Output);
  // Equal output alone could come from two runs that both missed the games room, so its caption
  // must appear after picture 2.
  EXPECT_NE(keys.Output.find("Picture 2\ncaption Wemp's Glorb Vrell - Games\n"), std::string::npos)
      << keys.Output;
  const std::string k = folder.Path() + "keys/";
  const std::string c = folder.Path() + "clicks/";
  for (const char* file :
       {"install/QVB_sg1.dat", "install/QVB_sg2.dat", "undone.png", "back.png"}) {
    const auto bytes = ReadWholeFile(k + file);
    // Two empty results would compare as equal, so an empty one fails first.
    ASSERT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes, ReadWholeFile(c + file)) << file;
  }
  // The fill showed before it was undone.
  EXPECT_NE(ReadWholeFile(k + "filled.png"), ReadWholeFile(k + "undone.png"));
  // Undone was shot before the save and back after the load, so this shows that the picture
  // survives the round trip.
  EXPECT_EQ(ReadWholeFile(k + "undone.png"), ReadWholeFile(k + "back.png"));
}
#endif

}  // namespace
}  // namespace vrell::coloring
