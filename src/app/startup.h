#pragma once
// The program's entry sequence: settings and folders, display check, single
// instance, data-file check, the three windows, the message loop, and the
// settings written back at the end.

namespace vrell {

int RunProgram(int argc, char** argv);

// The names the window system and the desktop know the program by.
void NameApplication();

}  // namespace vrell
