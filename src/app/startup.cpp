#include "app/startup.h"

#include <QApplication>

namespace vrell {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}

}  // namespace vrell
