#pragma once
// One explicit start-up call that registers the engine's saved node classes
// and its own room kinds. Static initialisers are not relied on because the
// game's code lives in static libraries, whose unreferenced objects the
// linker drops. Calling it more than once is harmless. The rooms the engine
// does not know of (the coloring room) and the room script's reader are
// added above it, by the whole game's registration (game/register.h).

namespace vrell {

void RegisterEngineClasses();

}  // namespace vrell
