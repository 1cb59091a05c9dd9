#pragma once
// Where the program finds its data and keeps its saved games, the start-up
// option, and the check that the data files it cannot run without exist.
// All of it works through the settings store interface, so it runs the same
// on the real store and on a test's stand-in.

#include <string>

#include "platform/settings_store.h"
#include "platform/user_interface.h"

namespace vrell {

inline constexpr char kCompanyKey[] = "Software\\Zef! Software";
inline constexpr char kProductKey[] = "Software\\Zef! Software\\Vrell";
inline constexpr char kDevHomeValue[] = "DevHome";
inline constexpr char kDirectoryValue[] = "Directory";
inline constexpr char kSplashScreenValue[] = "SplashScreen";

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Show the About window when the main window is first shown.
extern bool ShowSplash;

// The three folders, each ending in kPathSeparator once located.
struct TFolders {
  std::string HomeFolder;     // holds vrell.kp8 and the data folder
  std::string InstallFolder;  // holds the saved games
  std::string DataFolder;     // holds the room script and the picture map
};

// The start-up option as stored: true unless the store holds a boolean that
// says otherwise. Creates the product key when it is missing.
bool ReadSettings(ISettingsStore& store);

// What an installation would have done, done at the first start instead:
// with neither "Directory" nor "DevHome" in the store, names SavesFolder as
// "Directory"; and makes that folder when it is missing. A "Directory" that
// names any other missing folder is not made: LocateFolders reports it.
// Anything that fails here is left for LocateFolders to report (nothing
// written: no name; a folder that cannot be made: not there).
void SetUpFirstStart(ISettingsStore& store, const std::string& savesFolder);

// Works out the folders from the store and ProgramFile (the full name of the
// program file, links already resolved). Raises std::runtime_error with the
// message to show when the installation folder is not named or not there.
TFolders LocateFolders(ISettingsStore& store, const std::string& programFile);

// True when the image library, the room script and the picture map are all
// there; otherwise shows which one is missing and returns false.
bool CheckRequiredFiles(const TFolders& folders, IUserInterface& ui);

// Stores the start-up option; a store that cannot be written is left as is.
void WriteSettings(ISettingsStore& store, bool showSplash);

}  // namespace vrell
