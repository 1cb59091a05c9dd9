#include "coloring/register.h"

namespace vrell::coloring {

// Filled in once the coloring room exists; until then nothing is registered.
void RegisterColoringRoomKinds() {}

}  // namespace vrell::coloring
