#pragma once
// The texts of the game's core, which knows no catalogue: the message
// table (context "Messages") and the rooms' captions from the room script
// (context "Rooms"). Listed here so that lupdate keeps them; a test checks
// the lists against the table and the script. The core asks for them by
// their English text through IUserInterface::Translate.

#include <span>

namespace vrell {

inline constexpr char kMessagesContext[] = "Messages";
inline constexpr char kRoomsContext[] = "Rooms";

std::span<const char* const> CoreMessageTexts();
std::span<const char* const> RoomCaptionTexts();

}  // namespace vrell
