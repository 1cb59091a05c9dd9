#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/run_tool.h"

namespace vrell::coloring {
namespace {

using vrell::testing::TTempFolder;

// Builds a picture on the real data: a coloured background, two objects,
// one mirrored, halved and dragged, fills in both banks; ends with a fill,
// so nothing is selected when the game is saved.
const char* const kBuild = R"(tick 3
thumb 1
tick 2
click 470 30
click 426 131
tick 8
click 472 174
tick 8
click 50 250
click 80 250
down 200 130
move 150 160
move 120 200
up 120 200
tick 2
click 60 60
click 140 290
click 300 200
click 20 290
click 100 140
click 380 30
tick 3
shot before.png
close
)";

const char* const kReopen = R"(tick 3
thumb 1
tick 3
shot after.png
close
)";

// Builds that make the driver also make this program after it and the data,
// so a missing file here is a fault of the build.
#ifdef VRELL_SIM_PROGRAM
TEST(SimRestart, APictureBuiltInOneRunLooksAndSavesTheSameInTheNext) {
  const std::string program = VRELL_SIM_PROGRAM;
  const std::string bin = VRELL_SIM_DATA_DIR;
  for (const std::string& file : {program, bin + "vrell.kp8", bin + "dat/vrellmap.dat"})
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
  TTempFolder folder("coloring-restart");
  const std::string install = folder.Path() + "install";
  std::filesystem::create_directories(install);
  auto sim = [&](const std::string& name, const char* scenario) {
    const std::string file = folder.Path() + name + ".sim";
    WriteTextFile(file, scenario);
    return vrell::testing::RunTool(
               program + " --home " + bin + " --install " + install + " --seed 5 " + file,
               folder.Path())
        .Status;
  };
  const std::string saved = install + "/QVB_sg1.dat";
  ASSERT_EQ(sim("build", kBuild), 0);
  const auto first = ReadWholeFile(saved);
  ASSERT_EQ(sim("reopen", kReopen), 0);
  const auto second = ReadWholeFile(saved);

  const auto before = ReadWholeFile(folder.Path() + "before.png");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(ReadWholeFile(folder.Path() + "after.png"), before);

  // The rooms' records are the same; only the stack of rooms to return to
  // grew by the second visit (TITLE, VRELL1: 7 and 8 bytes a stack entry).
  const std::size_t firstTail = 2 + 7 + 8 + 2;
  const std::size_t secondTail = 2 + 2 * (7 + 8) + 2;
  ASSERT_GT(first.size(), firstTail);
  ASSERT_EQ(first.size() - firstTail, second.size() - secondTail);
  EXPECT_TRUE(std::equal(first.begin(), first.end() - firstTail, second.begin()));
  EXPECT_TRUE(std::equal(first.end() - 2, first.end(), second.end() - 2));  // the flags
}
#endif

}  // namespace
}  // namespace vrell::coloring
