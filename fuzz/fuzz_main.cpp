// The libFuzzer entry of one harness; VRELL_FUZZ_FUNCTION names its work in
// targets/targets.h.

#include <cstddef>
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vrell::fuzz::VRELL_FUZZ_FUNCTION(data, size);
  return 0;
}
