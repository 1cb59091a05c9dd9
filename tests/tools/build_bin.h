#pragma once
// The build's data folder, where the data pipeline wrote what the game
// reads; ctest names the build in VRELL_BUILD_DIR.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vrell::pipeline {

inline std::filesystem::path BinDir() {
  const char* build = std::getenv("VRELL_BUILD_DIR");
  if (build == nullptr) throw std::runtime_error("VRELL_BUILD_DIR is not set (run through ctest)");
  return std::filesystem::path(build) / "bin";
}

}  // namespace vrell::pipeline
