#pragma once
// The whole game on the fixture data and the fake platform, started as the
// program starts it, with helpers that drive it as the message loop would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/messages.h"
#include "driver/game_driver.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/register.h"
#include "engine/room.h"
#include "engine/world.h"
#include "headless/headless_platform.h"
#include "script/script_loader.h"
#include "support/engine_fixture.h"

namespace vrell::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest() : Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  // Writes the fixture (or Script) and runs the start-up.
  void StartGame(const std::string* script = nullptr) {
    MakeEngineHome(Folder.Path(), script);
    RegisterEngineClasses();
    TWorld::SetRoomScriptLoader(&LoadScript);
    ASSERT_TRUE(Driver.Start(HomeFolder + "vrell.kp8"));
  }

  // N timer events of one elapsed tick each, each followed by the idle hook.
  void Ticks(int n) { Driver.Ticks(n); }
  void Click(int x, int y) { Driver.Click(x, y); }

  TWorld& Game() { return *Core->GetWorld(); }
  std::string Current() { return Game().CurrentRoom ? Game().CurrentRoom->ID : std::string(); }
  template <class T = TRoom>
  T& Room(const std::string& name) {
    return *dynamic_cast<T*>(Game().FindRoom(name));
  }
  std::string LastCaption() { return UI.Captions.empty() ? std::string() : UI.Captions.back(); }

  TTempFolder Folder;
  driver::TGameDriver Driver;
  headless::THeadlessUserInterface& UI = Driver.UI;
  std::unique_ptr<TMainWindowCore>& Core = Driver.Core;
};

}  // namespace vrell::testing
