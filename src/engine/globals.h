#pragma once
// The process-wide values of the game. Each is set once at start-up by the
// main window (or by a tool or test standing in for it) and read everywhere.
// Folder names end in a path separator so that file names append directly.

#include <array>
#include <string>

namespace vrell {

class TWorld;
class TKP8Library;
class THotImage;

// The one world; null before the main window creates it and after it is gone.
extern TWorld* World;
// The one image library; null when none is open.
extern TKP8Library* ImageLibrary;
// The four thumbnail surfaces, at indices 1 to 4 (index 0 stays null), so
// that Thumbs[n] belongs to picture room n (PictureRoomName in world.h).
extern std::array<THotImage*, 5> Thumbs;

extern std::string HomeFolder;     // holds vrell.kp8 and the data folder
extern std::string InstallFolder;  // holds the saved games
extern std::string DataFolder;     // holds the room script and the picture map

}  // namespace vrell
