#pragma once
// The main program every benchmark suite shares. It runs the suite with
// random interleaving and 9 repetitions unless told otherwise on the command
// line, names the processor in the report, and ends with the ratios the suite
// declared: median of a benchmark over the median of its yardstick, both
// measured in the same run, so that a ratio can be compared across machines
// where the absolute times cannot.

namespace vrell::bench {

// Declares that every instance of the Subject family is to be set against the
// Yardstick family's instance with the same arguments, or against the
// Yardstick's only instance when it has no arguments. Returns true, so it can
// initialise a namespace-scope constant.
bool AddRatio(const char* subject, const char* yardstick);

}  // namespace vrell::bench
