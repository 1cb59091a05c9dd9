#pragma once
// A picture as it leaves the game for image files and paper: its palette
// indices as the child sees it, minus the frame of a selected object (a
// working aid, not part of the drawing).

#include "image/kp8_writer.h"

namespace vrell::coloring {

class TVrellDrawing;

// The picture's 376 x 225 palette indices, top row first. Draws nothing where
// the picture is shown and leaves its target and selection as they were.
TPixelImage RenderPicturePixels(TVrellDrawing& picture);

}  // namespace vrell::coloring
