#pragma once
// For the whole-process start-up benchmark (bench/startup.sh): when the
// environment variable VRELL_FIRST_FRAME_FD names an open descriptor, one
// byte is written to it right after the view has first been painted with the
// game's pixels. Without the variable nothing happens.

namespace vrell {

bool FirstFrameWanted();
// Writes the byte once; later calls do nothing.
void ReportFirstFrame();

}  // namespace vrell
