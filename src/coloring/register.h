#pragma once
// Makes the coloring room known to the script loader as the room kind
// "VRELLROOM". Called once at start-up, before the room script is read;
// calling it again is harmless.

namespace vrell::coloring {

void RegisterColoringRoomKinds();

}  // namespace vrell::coloring
