#pragma once
// Running the build's own programs from a test.

#include <string>

namespace vrell::testing {

// The build's bin/ folder with a final separator: VRELL_BUILD_DIR's when
// set, else the one of the build that made the test.
std::string BuildBin();

struct TToolRun {
  int Status = -1;  // the exit status; -1 when the program did not end normally
  std::string Output;
  std::string Errors;
};

// Runs the shell command Command in Folder (the current folder when empty)
// and keeps what it wrote to its output and its error output.
TToolRun RunTool(const std::string& command, const std::string& folder = {});

}  // namespace vrell::testing
