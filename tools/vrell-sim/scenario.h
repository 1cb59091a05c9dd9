#pragma once
// Runs a scenario of user actions against the real start-up and engine on
// the headless platform, writing one line per visible event to Out.

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/main_window_core.h"
#include "headless/headless_platform.h"

namespace vrell::sim {

// A scenario line that the driver cannot understand.
class TScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TSimulator {
 public:
  explicit TSimulator(std::ostream& out);
  ~TSimulator();

  // The program's start-up; false when it failed (the failure was logged).
  bool Start(const std::string& libraryFile);
  // Carries out one scenario line; false once the program has ended.
  // Throws TScenarioError for a line it cannot understand.
  bool Execute(const std::string& line);

 private:
  void Tick();
  void Close();
  std::uint8_t ShiftState(bool withLeft) const;

  std::ostream& Out_;
  headless::THeadlessUserInterface UI_{{.Record = false}};
  std::unique_ptr<TMainWindowCore> Core_;
  bool Ended_ = false;
};

}  // namespace vrell::sim
