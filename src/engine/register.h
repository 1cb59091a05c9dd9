#pragma once
// One explicit start-up call that registers every saved node class and every
// room kind of the game. Static initialisers are not relied on because the
// game's code lives in static libraries, whose unreferenced objects the
// linker drops. Calling it more than once is harmless.

namespace vrell {

void RegisterGameClasses();

}  // namespace vrell
