#pragma once
// The program's entry sequence: settings and folders, display check, single
// instance, data-file check, the three windows, the message loop, and the
// settings written back at the end.

namespace vrell {

int RunProgram(int argc, char** argv);

}  // namespace vrell
