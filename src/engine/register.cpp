/*
 * Fills the tables that turn a class id in a saved stream, or a command word, into an object of
 * the matching engine class; it has to run before anything is loaded or looked up through them.
 */
#include "engine/register.h"

#include "engine/disk_ops_room.h"
#include "engine/hit_box.h"
#include "engine/room.h"
#include "engine/title_room.h"
#include "engine/world.h"

namespace vrell {

namespace {

// Gives each node class a plain function of one signature whose address the node table can hold.
template <class T>
std::unique_ptr<TZefNode> MakeNode(std::uint8_t classId, TStream& stream) {
  return CreateFromStream<T>(classId, stream);
}

}  // namespace

void RegisterEngineClasses() {
  RegisterHitBoxClasses();
  RegisterNodeClass(TFrameSet::kClassID, &MakeNode<TFrameSet>);
  RegisterNodeClass(TRoomStackNode::kClassID, &MakeNode<TRoomStackNode>);

  RegisterRoomKind("ROOM", [](std::string_view id) { return std::make_unique<TRoom>(id); });
  RegisterRoomKind("TITLEROOM",
                   [](std::string_view id) { return std::make_unique<TTitleRoom>(id); });
  RegisterRoomKind("DISKOPSROOM",
                   [](std::string_view id) { return std::make_unique<TDiskOpsRoom>(id); });
}

}  // namespace vrell
