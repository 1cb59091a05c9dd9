#pragma once
// Random scenarios for the headless driver: each event is one thing a child
// does (a click, a drag, Shift or Ctrl, a thumbnail, a button, an answer to
// a question followed by what asks it), written as driver lines. Events are
// aimed by looking at the running game (the current room, its boxes, the
// selected object), so most of them do something; the same seed and the
// same game give the same scenario.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vrell {
class TWorld;
}

namespace vrell::soak {

struct TEvent {
  std::string Kind;                // what the child does, for statistics
  std::vector<std::string> Lines;  // the driver lines
  int Questions = 0;               // Yes/No questions the lines will raise
};

class TScenarioGenerator {
 public:
  explicit TScenarioGenerator(std::uint32_t seed) : Random_(seed) {}

  // The next event for the game as it stands.
  TEvent Next(const TWorld& world);

 private:
  int Below(int n);  // 0 to n - 1
  bool Chance(int percent) { return Below(100) < percent; }

  TEvent InPicture(const TWorld& world);
  TEvent InDiskOps(const TWorld& world);
  TEvent Anywhere(const TWorld& world);

  std::mt19937 Random_;
};

}  // namespace vrell::soak
