/*
 * Defines the game's shared pointers and folder names, initially null or empty.
 */
#include "engine/globals.h"

namespace vrell {

TWorld* World = nullptr;
TKP8Library* ImageLibrary = nullptr;
std::array<THotImage*, 5> Thumbs{};
std::string HomeFolder;
std::string InstallFolder;
std::string DataFolder;

}  // namespace vrell
