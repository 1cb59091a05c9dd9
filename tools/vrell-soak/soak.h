#pragma once
// The soak: a long random scenario (see generator.h) played on the real
// game through the headless driver, with the game's invariants checked
// after every event (see invariants.h). It fails on any message box the
// child would see as an error, on a question it did not plan to answer, on
// an error reaching the window system, and on a broken invariant. At the
// end it saves, starts the program again on that saved game, and compares:
// the loaded game writes back the same room records, and the same picture
// shows the same pixels on the screen and in the thumbnails.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace vrell::soak {

struct TSoakOptions {
  std::string Home;     // holds vrell.kp8 and dat/
  std::string Install;  // the saved games go here; should start empty
  std::uint32_t Seed = 1;
  std::int64_t Events = 1000;
  // The chart, screen and thumbnail comparisons run every this many events.
  int RenderCheckEvery = 25;
  // When given, the scenario's lines are written there too, so that
  // vrell-sim --seed SEED replays the same run.
  std::string ScenarioFile;
  // Called with the number of events done every ProgressEvery events.
  std::function<void(std::int64_t)> Progress;
  std::int64_t ProgressEvery = 0;
};

struct TSoakReport {
  bool Passed = false;
  std::string Failure;  // what went wrong, with the event number
  std::int64_t Events = 0;
  std::int64_t Lines = 0;
  std::int64_t Questions = 0;
  std::int64_t RenderChecks = 0;
  std::map<std::string, std::int64_t> Kinds;  // events by what the child did
  std::size_t SavedGameBytes = 0;
  std::size_t RoomRecordBytes = 0;
};

TSoakReport RunSoak(const TSoakOptions& options);

}  // namespace vrell::soak
