#pragma once
// The whole game on the real data of the build (bin/vrell.kp8, bin/dat/),
// with its saved games in a fresh folder, on the fake platform.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/game_driver.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/world.h"
#include "game/register.h"
#include "headless/headless_platform.h"
#include "support/engine_fixture.h"
#include "targets.h"

namespace vrell::testing {

class RealGameTest : public ::testing::Test {
 protected:
  RealGameTest() : Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    HomeFolder = fuzz::GameDataFolder();
    DataFolder = HomeFolder + "dat/";
    InstallFolder = Folder.Path();
  }
  ~RealGameTest() override { Core.reset(); }

  void Start() {
    RegisterGameClasses();
    ASSERT_TRUE(Driver.Start(HomeFolder + "vrell.kp8"));
  }
  // The automatic save on closing, then the program goes.
  void Close() { Driver.Close(); }
  void Ticks(int n) { Driver.Ticks(n); }
  void Click(int x, int y) { Driver.Click(x, y); }
  TWorld& Game() { return *Core->GetWorld(); }
  std::string SlotFile() { return InstallFolder + "QVB_sg1.dat"; }

  TTempFolder Folder;
  driver::TGameDriver Driver;
  headless::THeadlessUserInterface& UI = Driver.UI;
  std::unique_ptr<TMainWindowCore>& Core = Driver.Core;
};

}  // namespace vrell::testing
