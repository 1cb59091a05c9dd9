// The libFuzzer entry of one harness; VRELL_FUZZ_FUNCTION names its work in
// targets/targets.h.

#include <cstddef>
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vrell::fuzz::VRELL_FUZZ_FUNCTION(data, size);
  return 0;
}

// Freed memory waits in a quarantine before it is handed out again, so that
// a use after free is caught. At the default 256 MB, every run of a game
// harness (many picture-sized blocks) gets memory never touched before, and
// the page faults for it cost more than the run itself; 16 MB still holds
// the blocks of several whole runs. ASAN_OPTIONS overrides it.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}
