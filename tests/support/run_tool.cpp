#include "support/run_tool.h"

#include <sys/wait.h>

#include <cstdlib>

#include "base/whole_file.h"
#include "support/temp_folder.h"

namespace vrell::testing {

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string BuildBin() {
  const char* build = std::getenv("VRELL_BUILD_DIR");
  return std::string(build != nullptr && *build != '\0' ? build : VRELL_DEFAULT_BUILD_DIR) +
         "/bin/";
}

TToolRun RunTool(const std::string& command, const std::string& folder) {
  // The output goes through files rather than a pipe, so a program that
  // fills both streams cannot block on the one not being read.
  const TTempFolder streams("tool-run");
  const std::string output = streams.Path() + "out.txt";
  const std::string errors = streams.Path() + "err.txt";
  const std::string in = folder.empty() ? std::string() : "cd " + Quoted(folder) + " && ";
  const std::string line = "{ " + in + command + "; } >" + Quoted(output) + " 2>" + Quoted(errors);
  const int status = std::system(line.c_str());
  TToolRun run;
  run.Status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Output = ReadTextFile(output);
  run.Errors = ReadTextFile(errors);
  return run;
}

}  // namespace vrell::testing
