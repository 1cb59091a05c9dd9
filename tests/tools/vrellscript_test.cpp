/*
 * Runs the vrellscript tool as a separate process, compiling a small script in a temporary folder
 * and printing it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/whole_file.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace vrell::testing {
namespace {

std::string Vrellscript() {
  return BuildBin() + "vrellscript";
}

TEST(VrellScript, CompilesAndPrintsTheLinesAsTheGameReadsThem) {
  TTempFolder folder("vrellscript");
  WriteTextFile(folder.Path() + "in.txt", "  hitbox GO door1 10 20 30 40\n\nroom hall\n");
  ASSERT_EQ(
      RunTool(Vrellscript() + " compile " + folder.Path() + "in.txt " + folder.Path() + "out.dat")
          .Status,
      0);
  const TToolRun lines = RunTool(Vrellscript() + " lines " + folder.Path() + "out.dat");
  ASSERT_EQ(lines.Status, 0);
  // The two expected lines are 25 and 10 characters long with their newlines, hence 35; output
  // after them is not compared.
  EXPECT_EQ(lines.Output.substr(0, 35), "HBX GO door1 10 20 30 40\nROOM hall\n");
  EXPECT_NE(RunTool(Vrellscript() + " frobnicate").Status, 0);
}

}  // namespace
}  // namespace vrell::testing
