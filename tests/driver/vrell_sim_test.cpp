/*
 * Runs the vrell-sim tool as a separate program on short scenarios and judges it by its exit
 * status, its log and the files it leaves. The fixture sets up an engine home in a temporary
 * folder, and Sim adds an install folder and a scenario file for each name it is given. The tests
 * compare two equal runs, look at how message boxes are logged, and check that bad commands or
 * arguments end in failure.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/engine_fixture.h"
#include "support/run_tool.h"

namespace vrell::testing {
namespace {

// The parts are joined without a separator, so BuildBin() has to end in one.
std::string Tool(const char* name) {
  return BuildBin() + name;
}

class VrellSimTest : public ::testing::Test {
 protected:
  VrellSimTest() : Folder("vrell-sim") {
    MakeEngineHome(Folder.Path());
    Home = Folder.Path() + "home";
  }

  // The name serves twice: "a" gives the install folder a and the scenario a.txt beside it. An
  // existing folder is kept with its contents, so a test can put a save there first, and a second
  // run under the same name finds what the first one left.
  TToolRun Sim(const std::string& install, const std::string& scenario, int seed = 1) {
    std::filesystem::create_directories(Folder.Path() + install);
    const std::string file = Folder.Path() + install + ".txt";
    WriteTextFile(file, scenario);
    return RunTool(Tool("vrell-sim") + " --home " + Home + " --install " + Folder.Path() + install +
                       " --seed " + std::to_string(seed) + " " + file,
                   Folder.Path());
  }

  TTempFolder Folder;
  std::string Home;
};

const char* const kScenario = R"(# the title, the first picture, a save, a thumbnail, quitting
tick 3
click 450 290
tick 2
click 10 10
down 30 250
move 300 300
move 30 250
up 30 250
tick 2
shot view-NAME.png
thumb 2
thumbshot 2 thumb-NAME.png
click 10 10
click 400 220
answer yes
click 400 220
tick 2
tick 5
)";

std::string Scenario(const std::string& name) {
  std::string text = kScenario;
  // The search restarts from the front each time, so a name that itself contains NAME would never
  // let the loop end.
  for (std::size_t at; (at = text.find("NAME")) != std::string::npos;)
    text.replace(at, 4, name);
  return text;
}

TEST_F(VrellSimTest, SameScenarioAndSeedGiveTheSameRun) {
  const TToolRun first = Sim("a", Scenario("a"));
  const TToolRun second = Sim("b", Scenario("b"));
  ASSERT_EQ(first.Status, 0) << first.Output;
  // The logs can be compared whole because the file names, the one thing that differs between the
  // scenarios, do not appear in them.
  EXPECT_EQ(first.Output, second.Output);
  EXPECT_EQ(first.Output,
            "caption The title\n"
            "caption Picture one\n"
            "caption Disk operations\n"
            "caption The title\n"
            "caption Picture two\n"
            "caption Disk operations\n"
            "box confirm Do you really want to quit the game? -> no\n"
            "box confirm Do you really want to quit the game? -> yes\n"
            "quit\n"
            "caption The title\n");
  for (const char* file : {"QVB_sg1.dat", "QVB_sg1.pic"}) {
    const auto a = ReadWholeFile(Folder.Path() + "a/" + file);
    // Without this, two empty files would pass as equal.
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, ReadWholeFile(Folder.Path() + "b/" + file)) << file;
  }
  const auto shot = ReadWholeFile(Folder.Path() + "view-a.png");
  ASSERT_GT(shot.size(), 8u);
  // A PNG file starts with one non-letter byte followed by these three letters; the size check
  // above keeps the read inside the data.
  EXPECT_EQ(std::string(shot.begin() + 1, shot.begin() + 4), "PNG");
  EXPECT_EQ(shot, ReadWholeFile(Folder.Path() + "view-b.png"));
  EXPECT_EQ(ReadWholeFile(Folder.Path() + "thumb-a.png"),
            ReadWholeFile(Folder.Path() + "thumb-b.png"));
}

TEST_F(VrellSimTest, ErrorsAndBoxesAreLoggedOnOneLineEach) {
  // Slot 3 holds a game cut short after its header.
  std::filesystem::create_directories(Folder.Path() + "c");
  WriteTextFile(Folder.Path() + "c/QVB_sg3.dat", std::string("QVB\1", 4));
  const TToolRun run = Sim("c", "tick\nclick 10 290\nclick 270 50\nclose\ntick\n");
  ASSERT_EQ(run.Status, 0);
  // The doubled backslashes expect a backslash and an n in the log: line breaks inside a box's
  // text are written out, and only the last \n is a real line end.
  EXPECT_NE(run.Output.find("box error Saved game is damaged.\\n\\nQuit game? -> no\n"),
            std::string::npos)
      << run.Output;
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() + "c/QVB_sg1.dat"));  // closing saved
}

TEST_F(VrellSimTest, DriverProblemsEndWithAFailure) {
  EXPECT_NE(Sim("d", "bogus command\n").Status, 0);
  // Each line breaks the key syntax in its own way, such as no key at all, a modifier without a
  // key, or a plain key used as a modifier.
  for (const char* key : {"key\n", "key ctrl+\n", "key ctrl+zz\n", "key z+y\n", "key ctrl+f1\n",
                          "key tab+space\n", "key a+tab\n", "key shift+tabs\n"})
    EXPECT_NE(Sim("d", key).Status, 0) << key;
  // Modifier names are accepted in capitals or small letters.
  EXPECT_EQ(Sim("d", "key CTRL+Shift+z\nkey ctrl+y\nkey a\n").Status, 0);
  EXPECT_EQ(Sim("d",
                "key tab\nkey Shift+Tab\nkey left\nkey ctrl+right\nkey up\nkey down\n"
                "key escape\nkey esc\nkey return\n")
                .Status,
            0);
  EXPECT_NE(RunTool(Tool("vrell-sim") + " --home " + Home).Status, 0);
  EXPECT_NE(RunTool(Tool("vrell-sim") + " --home " + Home + " --install " + Folder.Path() + " " +
                    Folder.Path() + "missing.txt")
                .Status,
            0);
}

}  // namespace
}  // namespace vrell::testing
