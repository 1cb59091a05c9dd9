#include "coloring/register.h"

#include <exception>
#include <memory>

#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/world.h"

namespace vrell::coloring {

namespace {

// The script loader only says that a room could not be made; the reason (a
// damaged picture map, a missing picture) is what the user needs to hear.
std::unique_ptr<TRoom> MakeColoringRoom(std::string_view id) {
  try {
    return std::make_unique<TVrellRoom>(id);
  } catch (const std::exception& e) {
    if (World != nullptr)
      World->UI().MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                             World->UI().Translate(TTextKind::Message, e.what()));
    throw;
  }
}

}  // namespace

void RegisterColoringRoomKinds() {
  RegisterRoomKind("VRELLROOM", &MakeColoringRoom);
}

}  // namespace vrell::coloring
