#pragma once
// The whole game made known to the engine, in one explicit start-up call:
// the engine's own classes and room kinds, the coloring room, and the room
// script's reader that every world loads its rooms with. The program's
// start-up, the headless driver, the tools, the test fixtures and the
// fuzzers call it; the engine never does, since it sits below what it
// registers. Calling it more than once is harmless.

namespace vrell {

void RegisterGameClasses();

}  // namespace vrell
