#pragma once
// The four pictures of the automatic saved game, read without any window:
// the whole game (every room kind, the room script) on a window-less user
// interface, so it lives above the game's three libraries.

#include <array>
#include <string>

#include "image/kp8_writer.h"
#include "platform/palette_device.h"

namespace vrell {

// The four pictures (index 0 is picture 1) and the colours they show in.
struct TSavedPictures {
  std::array<TPixelImage, 4> Pictures;
  TPaletteEntries Palette{};
};

// Reads the automatic saved game (slot 1 in InstallFolder) with the library
// LibraryFile and the room script and picture map of DataFolder, and renders
// its pictures. The saved game is only read, even when it is damaged. Raises
// ZefException with a message for the parent when there is no saved game,
// when it is damaged or cannot be read, or when the game's files fail.
TSavedPictures ReadSavedPictures(const std::string& libraryFile);

}  // namespace vrell
