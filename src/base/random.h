#pragma once
// The program's one pseudo-random generator. The program seeds it from the
// clock once at start; tests and the headless driver seed it with a number so
// that runs repeat exactly.

#include <cstdint>

namespace vrell {

void RandSeed(std::uint32_t seed);
// A number from 0 to Range - 1, uniformly; 0 when Range is 0.
std::uint32_t Random(std::uint32_t range);

}  // namespace vrell
