#pragma once
// Makes the coloring toy known to the rest of the program: the room kind
// "VRELLROOM" for the script loader and the saved picture objects for node
// recreation. Called once at start-up, before the room script is read.

namespace vrell::coloring {

void RegisterColoringRoomKinds();

}  // namespace vrell::coloring
