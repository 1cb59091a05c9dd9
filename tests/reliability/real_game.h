#pragma once
// The whole game on the real data of the build (bin/vrell.kp8, bin/dat/),
// with its saved games in a fresh folder, on the fake platform.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/world.h"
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
    Core = std::make_unique<TMainWindowCore>(UI);
    ASSERT_TRUE(Core->FormCreate(HomeFolder + "vrell.kp8"));
    Core->AppIdle();
  }
  // The automatic save on closing, then the program goes.
  void Close() {
    Core->FormClose();
    Core.reset();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      UI.Milliseconds += TMainWindowCore::kTickInterval;
      Core->TickTimer(false);
      Core->AppIdle();
    }
  }
  void Click(int x, int y) {
    Core->ViewMouseDown(TMouseButton::Left, kShiftStateLeft, x, y);
    Core->ViewMouseUp(TMouseButton::Left, 0, x, y);
    Core->AppIdle();
  }
  TWorld& Game() { return *Core->GetWorld(); }
  std::string SlotFile() { return InstallFolder + "QVB_sg1.dat"; }

  TTempFolder Folder;
  headless::THeadlessUserInterface UI;
  std::unique_ptr<TMainWindowCore> Core;
};

}  // namespace vrell::testing
