#pragma once
// The pictures as they leave the game for image files and paper: a picture's
// palette indices as the child sees it, minus the frame of a selected object
// (a working aid, not part of the drawing), and the four pictures of the
// automatic saved game read without any window.

#include <array>
#include <string>

#include "image/kp8_writer.h"
#include "platform/palette_device.h"

namespace vrell::coloring {

class TVrellDrawing;

// The picture's 376 x 225 palette indices, top row first. Draws nothing where
// the picture is shown and leaves its target and selection as they were.
TPixelImage RenderPicturePixels(TVrellDrawing& picture);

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

}  // namespace vrell::coloring
