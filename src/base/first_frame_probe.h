#pragma once
// For the whole-process start-up benchmark (bench/startup.sh): when the
// environment variable VRELL_FIRST_FRAME_FD names an open descriptor, one
// byte 'F' is written to it right after the view has first been painted with
// the game's pixels; then the descriptor is closed. When VRELL_START_STAGES is
// set too (not to 0), the start first writes there a line
// "@<stage>=<milliseconds>\n" as it reaches each of its stages, timed on the
// system's monotonic clock (the clock the benchmark times the process with),
// and just before the byte "@frame_rss_kb=<peak resident memory>\n" (Linux).
// Without the variables nothing is written and nothing is timed.

namespace vrell {

bool FirstFrameWanted();
// Writes the stage's line, until the first frame has been reported. Name has
// no '=' and no line break.
void MarkStartStage(const char* name);
// Writes the stage "first_paint" and the byte once; later calls do nothing.
void ReportFirstFrame();

}  // namespace vrell
