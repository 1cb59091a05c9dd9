/*
 * Passes the command line to RunProgram and returns its result as the exit code.
 */
#include "app/startup.h"

int main(int argc, char** argv) {
  return vrell::RunProgram(argc, argv);
}
