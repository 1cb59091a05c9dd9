#pragma once
// A room for world tests that needs no images: it records what the world
// asks of it and fails on request at each stage of a room change.

#include <functional>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "engine/room.h"

namespace vrell::testing {

enum class TFailure { None, Engine, Foreign };

inline void FailAs(TFailure failure, const std::string& what) {
  if (failure == TFailure::Engine) throw StdException(what + " failed");
  if (failure == TFailure::Foreign) throw std::runtime_error(what + " broke");
}

class TProbeRoom : public TRoom {
 public:
  using TRoom::TRoom;

  void Enter(const std::string& prevName) override {
    EnteredFrom.push_back(prevName);
    FailAs(EnterFails, "Enter");
  }
  void Leave() override {
    TRoom::Leave();
    FailAs(LeaveFails, "Leave");
  }
  void Show(TKP8ImageData*) override { FailAs(ShowFails, "Show"); }
  void RunScript(const std::string& scriptName, const std::string& arg) override {
    Scripts.push_back(scriptName + "|" + arg);
    if (OnScript) OnScript(scriptName, arg);
  }
  bool ControlEvent(TControlBox& box, int event) override {
    Events.push_back(event);
    return OnControl ? OnControl(box, event) : false;
  }

  TFailure EnterFails = TFailure::None;
  TFailure ShowFails = TFailure::None;
  TFailure LeaveFails = TFailure::None;
  std::vector<std::string> EnteredFrom;
  std::vector<std::string> Scripts;
  std::vector<int> Events;
  std::function<void(const std::string&, const std::string&)> OnScript;
  std::function<bool(TControlBox&, int)> OnControl;
};

}  // namespace vrell::testing
