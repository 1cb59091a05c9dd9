// vrell-sim --home DIR --install DIR [--seed N] SCENARIO
//
// Runs the game's start-up and engine on a window system that exists only in
// memory, carrying out the scenario's lines one by one, and prints one line
// per thing a user would have seen: caption changes, message boxes with the
// answer they got, the quit request and errors shown by the platform.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "base/random.h"
#include "base/text.h"
#include "driver/scenario.h"
#include "engine/globals.h"
#include "game/register.h"
#include "png_io.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "vrell-sim: " << problem << "\n"
            << "usage: vrell-sim --home DIR --install DIR [--seed N] SCENARIO\n";
  return 2;
}

std::string AsFolder(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  std::string home, install, scenario;
  std::int32_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--home" || arg == "--install" || arg == "--seed") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--home") home = value;
      if (arg == "--install") install = value;
      if (arg == "--seed" && vrell::ParseInteger(value, seed) != 0) {
        return Usage("bad seed: " + value);
      }
    } else if (!arg.empty() && arg[0] != '-' && scenario.empty()) {
      scenario = arg;
    } else {
      return Usage("unexpected argument: " + arg);
    }
  }
  if (home.empty() || install.empty() || scenario.empty()) return Usage("missing argument");

  std::ifstream lines(scenario);
  if (!lines) return Usage("cannot read the scenario " + scenario);

  vrell::HomeFolder = AsFolder(home);
  vrell::InstallFolder = AsFolder(install);
  vrell::DataFolder = vrell::HomeFolder + "dat/";
  vrell::RandSeed(static_cast<std::uint32_t>(seed));

  vrell::RegisterGameClasses();
  vrell::driver::TScenario simulator(std::cout, vrell::tools::WriteRgbPng);
  if (!simulator.Start(vrell::HomeFolder + "vrell.kp8")) return 0;
  std::string line;
  int number = 0;
  try {
    while (std::getline(lines, line)) {
      ++number;
      if (!simulator.Execute(line)) break;
    }
  } catch (const vrell::driver::TScenarioError& e) {
    std::cout.flush();
    std::cerr << "vrell-sim: " << scenario << ":" << number << ": " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "vrell-sim: " << scenario << ":" << number << ": " << e.what() << "\n";
    return 2;
  }
  return 0;
}
