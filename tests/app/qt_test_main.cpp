// Runs the application's tests inside one QApplication on the offscreen
// platform, so windows can be made, shown and clicked without a screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/startup.h"
#include "app/zoom.h"
#include "game/register.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  vrell::NameApplication();
  vrell::InstallZoomStyle();
  // As the program does once at its start, before any main window.
  vrell::RegisterGameClasses();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
