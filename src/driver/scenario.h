#pragma once
// Runs a scenario of user actions (docs/vrell-sim.md) through the game
// driver, writing one line per visible event to Out.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/game_driver.h"

namespace vrell::driver {

// A scenario line that the runner cannot understand.
class TScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes Width x Height pixels (three bytes each, top row first) to File.
// The runner knows no image format; the tools hand it one.
using TShotWriter = std::function<void(const std::string& file, int width, int height,
                                       const std::vector<std::uint8_t>& rgb)>;

class TScenario {
 public:
  TScenario(std::ostream& out, TShotWriter writeShot);

  // The program's start-up and first paint; false when it failed (the
  // failure was logged).
  bool Start(const std::string& libraryFile);
  // Carries out one scenario line; false once the program has ended.
  // Throws TScenarioError for a line it cannot understand.
  bool Execute(const std::string& line);

  TGameDriver Driver;

 private:
  void Quit();

  std::ostream& Out_;
  TShotWriter WriteShot_;
};

}  // namespace vrell::driver
