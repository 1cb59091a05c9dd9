#pragma once
// For the whole-process start-up benchmark (bench/startup.sh): when the
// environment variable VRELL_FIRST_FRAME_FD names an open descriptor, the
// start writes to it a line "@<stage>=<milliseconds>\n" as it reaches each of
// its stages, timed on the system's monotonic clock (the clock the benchmark
// times the process with), and one byte 'F' right after the view has first
// been painted with the game's pixels; then the descriptor is closed. Without
// the variable nothing is written and nothing is timed.

namespace vrell {

bool FirstFrameWanted();
// Writes the stage's line, until the first frame has been reported. Name has
// no '=' and no line break.
void MarkStartStage(const char* name);
// Writes the stage "first_paint" and the byte once; later calls do nothing.
void ReportFirstFrame();

}  // namespace vrell
