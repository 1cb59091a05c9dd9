#pragma once
// The main window on the offscreen platform, started on this build's game
// data: the saves go to a test folder of their own, every message box is
// recorded and answered No, and the start-up splash stays away.

#include <gtest/gtest.h>

#include <QApplication>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dlg_about.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "engine/globals.h"
#include "qt/cursors.h"
#include "qt/qt_user_interface.h"
#include "settings/settings.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace vrell::testing {

// The folder of the program and its data files in this build.
inline std::filesystem::path GameFolder() {
  return std::filesystem::path(BuildBin()).parent_path();
}

class TMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The build makes the data files before the tests.
    ASSERT_TRUE(std::filesystem::exists(GameFolder() / "vrell.kp8"))
        << "no data files in " << GameFolder();
    HomeFolder = GameFolder().string() + "/";
    DataFolder = HomeFolder + "dat/";
    InstallFolder = Saves.Folder();
    ShowSplash = false;
    UI.MessageHook = [this](TMessageKind, TMessageButtons, const std::string& text) {
      Boxes.push_back(text);
      return TAnswer::No;
    };
  }

  void TearDown() override {
    Form.reset();
    ShowSplash = true;
  }

  // Makes the main window, lets Prepare set it up, starts the game in it and
  // shows it.
  void StartWindow(const std::function<void(TFormVrell&)>& prepare = {}) {
    Form = std::make_unique<TFormVrell>(UI);
    if (prepare) prepare(*Form);
    ASSERT_TRUE(Form->FormCreate(HomeFolder + "vrell.kp8")) << (Boxes.empty() ? "" : Boxes[0]);
    Form->SetWindows(&Help, &About);
    Form->show();
    QApplication::processEvents();
  }

  TTempFolder Saves;
  TQtUserInterface UI{TMainWindowCore::ApplicationTitle()};
  std::vector<std::string> Boxes;
  TCursorTable Cursors;
  TFormHelp Help;
  TDlgAbout About{QUrl(), Cursors};
  std::unique_ptr<TFormVrell> Form;
};

}  // namespace vrell::testing
