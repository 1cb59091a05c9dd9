/*
 * Registers the engine's classes and the coloring room kinds, then makes LoadScript the loader of
 * room scripts.
 */
#include "game/register.h"

#include "coloring/register.h"
#include "engine/register.h"
#include "engine/world.h"
#include "script/script_loader.h"

namespace vrell {

void RegisterGameClasses() {
  RegisterEngineClasses();
  coloring::RegisterColoringRoomKinds();
  TWorld::SetRoomScriptLoader(&LoadScript);
}

}  // namespace vrell
