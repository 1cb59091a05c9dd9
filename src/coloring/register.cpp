#include "coloring/register.h"

#include <memory>

#include "coloring/vrell_room.h"
#include "engine/room.h"

namespace vrell::coloring {

void RegisterColoringRoomKinds() {
  RegisterRoomKind("VRELLROOM",
                   [](std::string_view id) { return std::make_unique<TVrellRoom>(id); });
}

}  // namespace vrell::coloring
