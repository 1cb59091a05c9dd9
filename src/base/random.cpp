#include "base/random.h"

#include <random>

namespace vrell {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(1);
  return generator;
}

}  // namespace

void RandSeed(std::uint32_t seed) {
  Generator().seed(seed);
}

std::uint32_t Random(std::uint32_t range) {
  if (range == 0) return 0;
  // Drawn by rejection, so the result is the same on every standard library.
  const std::uint32_t limit =
      static_cast<std::uint32_t>((std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range));
  for (;;) {
    const std::uint32_t value = static_cast<std::uint32_t>(Generator()());
    if (limit == 0 || value < limit) return value % range;
  }
}

}  // namespace vrell
