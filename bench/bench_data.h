#pragma once
// Where the benchmarks find the built data files.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vrell::bench {

// The folder of vrell.kp8 and dat/, with a trailing slash: the one named by
// VRELL_DATA_HOME, else the folder of this program (the build's bin/).
inline std::string DataHome() {
  if (const char* home = std::getenv("VRELL_DATA_HOME")) return std::string(home) + "/";
  return std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
}

}  // namespace vrell::bench
