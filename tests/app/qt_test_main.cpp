// Runs the application's tests inside one QApplication on the offscreen
// platform, so windows can be made, shown and clicked without a screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The title the program gives itself before it makes any window.
  QApplication::setApplicationDisplayName("Wemp's Glorb Vrell");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
